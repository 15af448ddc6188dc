"""Obstacles/SceneryFence...: barriers and signs across one lane, one family over what the rider must do.

Red and white stripes say barrier. A jump barrier stays under 0.6; a duck barrier's boards hang high
with a blue down-arrow sign, and its box reaches the ground on the duck layer; the rest stand higher
than any jump and are dodged.
"""
from kit import colliders
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import circle, rounded_rect
from kit.palette import gloss, glow, rgba

from . import parts

WIDTH = 1.4
DEPTH = 0.3
# The gantry's board centre: above the band where a slide's dipped camera passes.
ARROW_BOARD = 1.5


def _frame(m, top, lamps=True):
    """Two A-frame legs at the barrier's ends, lamps on top."""
    for s in (-1, 1):
        x = s * (WIDTH / 2 - 0.06)
        for dz in (-1, 1):
            m.tube([(x, 0, dz * DEPTH / 2), (x, top, 0)], 0.028, gloss('F5F1E8'), 4)
        parts.foot(m, x, 0, 0.1, DEPTH + 0.04)
        if lamps:
            parts.lamp(m, (x, top + 0.03, 0), radius=0.05)


def barrier(planks, top, layer=None, lamps=True, sign=None):
    """Striped planks (centre height, height) on two A-frames; `sign` draws on the front. With a
    `layer`, the box round it: from the ground to 1.6 at least on the duck layer."""
    m = Mesh()
    _frame(m, top, lamps)
    for y, height in planks:
        parts.striped_board(m, (0, y, 0), WIDTH - 0.04, height)
    if sign:
        sign(m)
    if layer is not None:
        high = top + (0.08 if lamps else 0.0)
        high = max(high, 1.6) if layer == colliders.DUCK else high
        colliders.box('Collider', (-WIDTH / 2, 0, -DEPTH / 2), (WIDTH / 2, high, DEPTH / 2), layer)
    return m


def _duck_sign(y):
    return lambda m: parts.disc_sign(m, (0, y, -0.04), 0.18, parts.DUCK_BLUE, parts.arrow(0.24, 0.18, 0.1, -90))


def fence_jump():
    m = barrier([(0.2, 0.13), (0.4, 0.13)], 0.5, colliders.OBSTACLE)
    colliders.describe(animation='HIT_JUMP', hit_sound='HIT_WOOD')
    parts.finish(m)


def fence_duck():
    # The boards hang above the band where a slide's dipped camera passes, at the head's height.
    m = barrier([(1.4, 0.2), (1.61, 0.14)], 1.72, colliders.DUCK, sign=_duck_sign(1.48))
    colliders.describe(animation='HIT_DUCK', hit_sound='HIT_WOOD')
    parts.finish(m)


def _no_entry(m):
    parts.disc_sign(m, (0, 1.78, -0.04), 0.2, 'F5302E', rounded_rect(0.26, 0.07, 0.02, 1))


def fence():
    planks = [(0.2 + 0.28 * i, 0.22) for i in range(6)]
    m = barrier(planks, 1.62, colliders.OBSTACLE, lamps=False, sign=_no_entry)
    colliders.describe(animation='HIT_LARGE', hit_sound='HIT_WOOD')
    parts.finish(m)


def arrow_duck():
    """A height gantry: posts either side and a lit board of down chevrons to slide under."""
    m = Mesh()
    for s in (-1, 1):
        x = s * (WIDTH / 2 - 0.07)
        parts.post(m, x, 0, ARROW_BOARD + 0.34, 0.06, 'FFC61A')
        with m.unshaded():
            for y in (0.3, 0.7):
                m.lathe((x, y, 0), [(0.064, 0), (0.064, 0.16)], 6, rgba('2A1B52'))
        parts.foot(m, x, 0, 0.3, 0.4)
    m.box((0, ARROW_BOARD, 0), (WIDTH, 0.4, 0.08), rgba('1B2A6B'), 0.02)
    with m.unshaded():
        parts.both_ways(m, (0, ARROW_BOARD, 0), lambda: _chevrons_down(m))
    m.box((0, ARROW_BOARD + 0.26, 0), (WIDTH + 0.06, 0.08, 0.12), gloss('FFC61A'), 0.02)
    colliders.box('Collider', (-WIDTH / 2, 0, -0.2), (WIDTH / 2, ARROW_BOARD + 0.34, 0.2),
                  colliders.DUCK)
    colliders.describe(animation='HIT_DUCK', hit_sound='HIT_SIGN')
    parts.finish(m)


def _chevrons_down(m):
    for x in (-0.42, 0.0, 0.42):
        m.poly(parts.chevron(0.3, 0.1, -90, x, 0.08), -0.045, glow('FFD83A'))


def bollard():
    """Three stubby bollards joined by a chain: jumped."""
    m = Mesh()
    xs = (-0.52, 0.0, 0.52)
    for x in xs:
        m.lathe((x, 0, 0), [(0.1, 0), (0.1, 0.42), (0.08, 0.47), (0, 0.5)], 7, None,
                face_colour=lambda i, j: gloss('FFC61A') if j != 1 else gloss('2A1B52'))
        with m.unshaded():
            m.lathe((x, 0.3, 0), [(0.102, 0), (0.102, 0.06)], 7, glow('FFFDF6', 0.9))
    for a, b in zip(xs, xs[1:]):
        m.tube([(a, 0.4, 0), ((a + b) / 2, 0.3, 0), (b, 0.4, 0)], 0.018, 'F5302E', 3)
    colliders.box('Collider', (-0.62, 0, -0.12), (0.62, 0.5, 0.12), colliders.OBSTACLE)
    colliders.describe(animation='HIT_JUMP', hit_sound='HIT_SIGN')
    parts.finish(m)


def road_sign():
    """A big warning board on a weighted stand, taller than any jump: dodged."""
    m = Mesh()
    for s in (-1, 1):
        m.tube([(s * 0.5, 0, -0.25), (s * 0.45, 1.3, 0)], 0.03, gloss('steel'), 4)
        m.tube([(s * 0.5, 0, 0.25), (s * 0.45, 1.3, 0)], 0.03, gloss('steel'), 4)
        parts.foot(m, s * 0.5, 0, 0.3, 0.6)
    m.box((0, 1.25, 0.02), (1.3, 1.1, 0.05), 'F5302E', 0.03)

    def face():
        m.poly(rounded_rect(1.2, 1.0, 0.06, 2), 0.0, 'FFFDF6')
        m.poly([(-0.42, -0.32), (0.42, -0.32), (0, 0.4)], -parts.LIFT, rgba('F5302E'))
        m.poly([(-0.3, -0.24), (0.3, -0.24), (0, 0.28)], -2 * parts.LIFT, 'FFFDF6')
        m.poly(rounded_rect(0.07, 0.24, 0.03, 1, 0, 0.04), -3 * parts.LIFT, rgba('2A1B52'))
        m.poly(circle(0.04, 6, 0, -0.15), -3 * parts.LIFT, rgba('2A1B52'))
    with m.unshaded():
        parts.both_ways(m, (0, 1.25, -0.01), face)
    for s in (-1, 1):
        parts.lamp(m, (s * 0.6, 1.86, 0), radius=0.06)
    colliders.box('Collider', (-0.66, 0, -0.3), (0.66, 1.9, 0.3), colliders.OBSTACLE)
    colliders.describe(animation='HIT_LARGE', hit_sound='HIT_SIGN')
    parts.finish(m)


def _cone(m, x, z):
    m.lathe((x, 0, z), [(0.16, 0), (0.16, 0.04), (0.11, 0.05), (0.03, 0.5), (0, 0.52)], 7, gloss('FF7A14'))
    m.box((x, 0.02, z), (0.34, 0.04, 0.34), '2B2748')
    with m.unshaded():
        m.lathe((x, 0.25, z), [(0.085, 0), (0.065, 0.09)], 7, glow('FFFDF6', 0.9))


def road_works():
    """A road-works screen: striped boards up to head height, a works sign, cones and a lamp."""
    colliders.box('Collider', (-WIDTH / 2, 0, -0.55), (WIDTH / 2, 1.75, DEPTH / 2), colliders.OBSTACLE)
    m = barrier([(0.3, 0.22), (0.62, 0.22)], 0.8, lamps=False)
    m.box((0, 1.25, 0.03), (0.82, 0.72, 0.05), 'FFC61A', 0.02)

    def face():
        m.poly([(-0.34, -0.28), (0.34, -0.28), (0, 0.3)], 0.0, rgba('F5302E'))
        m.poly([(-0.25, -0.22), (0.25, -0.22), (0, 0.2)], -parts.LIFT, 'FFFDF6')
        m.poly(circle(0.035, 6, 0.02, 0.02), -2 * parts.LIFT, rgba('2A1B52'))
        m.poly([(-0.06, -0.18), (0.04, -0.18), (0.06, -0.01), (-0.02, -0.01)], -2 * parts.LIFT, rgba('2A1B52'))
        m.poly([(-0.17, -0.19), (-0.15, -0.21), (0.0, -0.06), (-0.02, -0.04)], -2 * parts.LIFT, rgba('2A1B52'))
    with m.unshaded():
        parts.both_ways(m, (0, 1.25, 0.0), face)
    for s in (-1, 1):
        parts.post(m, s * 0.3, 0.02, 1.0, 0.03, 'steel', bottom=0.8)
        _cone(m, s * 0.55, -0.35)
    parts.lamp(m, (0, 1.68, 0.03), radius=0.07)
    colliders.describe(animation='HIT_LARGE', hit_sound='HIT_WOOD')
    parts.finish(m)


def build():
    build_family({'SceneryFence': fence, 'SceneryFenceDuck': fence_duck, 'SceneryFenceJump': fence_jump,
                  'ArrowDuck': arrow_duck, 'SceneryBollard': bollard, 'SceneryRoadSign': road_sign,
                  'SceneryRoadWorks': road_works}, 'SceneryFence')
