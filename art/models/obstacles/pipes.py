"""Obstacles/SceneryPipe, SceneryPipeLong and SceneryPipeChock: big drain pipes.

A pipe lies along the lane and is slid into: its box stands on the duck layer, so a rider who is not
sliding crashes at its mouth, and the root's tag "Pipe" puts a sliding one in the pipe. It is
squashed to a lane's width; its floor is the road. The chock pipe lies across the lane on trestles,
to be slid under.
"""
from math import cos, pi, sin

from kit import colliders
from kit.mesh import Mesh
from kit.palette import gloss, mix

from . import parts

PIPE = 'FF7A14'
BAND = 'FFFDF6'
OUTER, INNER = 0.88, 0.8
CENTRE = 1.6 - OUTER        # the top at 1.6, so that no jump clears it
SQUASH = 0.75 / OUTER       # 1.5 wide
ROUND = 18
LENGTHS = {'SceneryPipe': 6.0, 'SceneryPipeLong': 12.0}
CHOCK_RADIUS, CHOCK_CENTRE = 0.24, 1.54  # above the band where a slide's dipped camera passes


def _ring(radius, a):
    return radius * SQUASH * sin(a), CENTRE + radius * cos(a)


def _shell(m, radius, zs, inward, colour_at):
    """One wall of the pipe between the z stations `zs`, skipping what lies under the road."""
    for i in range(ROUND):
        a0, a1 = 2 * pi * i / ROUND, 2 * pi * (i + 1) / ROUND
        (x0, y0), (x1, y1) = _ring(radius, a0), _ring(radius, a1)
        if max(y0, y1) < 0:
            continue
        middle = (a0 + a1) / 2
        out = (sin(middle), cos(middle), 0)
        facing = tuple(-c for c in out) if inward else out
        for j in range(len(zs) - 1):
            quad = [(x0, y0, zs[j]), (x1, y1, zs[j]), (x1, y1, zs[j + 1]), (x0, y0, zs[j + 1])]
            m.add(quad, [(0, 1, 2, 3)], colour_at(j), facing=facing)


def _mouth(m, z, facing):
    for i in range(ROUND):
        a0, a1 = 2 * pi * i / ROUND, 2 * pi * (i + 1) / ROUND
        points = [_ring(OUTER, a0), _ring(OUTER, a1), _ring(INNER, a1), _ring(INNER, a0)]
        if max(p[1] for p in points) < 0:
            continue
        m.add([(x, y, z) for x, y in points], [(0, 1, 2, 3)], BAND, facing=(0, 0, facing))


def _duck_sign(m, z):
    """A slide-in sign standing on the pipe's top at its mouth."""
    parts.post(m, 0, z, 1.78, 0.03, 'steel', bottom=1.5)
    parts.disc_sign(m, (0, 1.86, z - 0.04), 0.2, parts.DUCK_BLUE, parts.arrow(0.26, 0.2, 0.11, -90))


def pipe(length):
    m = Mesh()
    h = length / 2
    zs = [-h, -h + 0.25, -h + 0.45, h - 0.45, h - 0.25, h]
    bands = lambda j: gloss(BAND) if j in (1, 3) else gloss(PIPE)
    _shell(m, OUTER, zs, False, bands)
    _shell(m, INNER, [-h, h], True, lambda j: mix(PIPE, '2A1B52', 0.45))
    _mouth(m, -h, -1)
    _mouth(m, h, 1)
    _duck_sign(m, -h + 0.2)
    colliders.box('Collider', (-0.75, 0, -h), (0.75, 1.6, h), colliders.DUCK)
    colliders.describe(tag='Pipe', animation='HIT_DUCK', hit_sound='HIT_SIGN')
    parts.finish(m)


def _trestle(m, x):
    """An A-frame of timber under each end of the chock pipe, with a wedge on top."""
    top = CHOCK_CENTRE - CHOCK_RADIUS
    for s in (-1, 1):
        m.tube([(x, 0, s * 0.32), (x, top - 0.04, s * 0.05)], 0.05, 'wood', 4)
    m.box((x, 0.5, 0), (0.08, 0.06, 0.55), 'wood')
    m.box((x, top - 0.04, 0), (0.14, 0.08, 0.3), mix('wood', '2A1B52', 0.2))


def pipe_chock():
    m = Mesh()
    profile = [(0, -0.75), (CHOCK_RADIUS, -0.75), (CHOCK_RADIUS, 0.75), (0, 0.75)]
    m.lathe((0, CHOCK_CENTRE, 0), profile, 12, gloss(PIPE), rz=90)
    with m.unshaded():
        for x in (-0.45, 0.45):
            m.lathe((x, CHOCK_CENTRE, 0), [(CHOCK_RADIUS + 0.005, -0.06), (CHOCK_RADIUS + 0.005, 0.06)], 12,
                    gloss(BAND), rz=90)
    for x in (-0.6, 0.6):
        _trestle(m, x)
    parts.disc_sign(m, (0, CHOCK_CENTRE, -CHOCK_RADIUS - 0.02), 0.2, parts.DUCK_BLUE,
                    parts.arrow(0.26, 0.2, 0.11, -90))
    colliders.box('Collider', (-0.75, 0, -0.35), (0.75, 1.6, 0.35), colliders.DUCK)
    colliders.describe(animation='HIT_DUCK', hit_sound='HIT_SIGN')
    parts.finish(m)
