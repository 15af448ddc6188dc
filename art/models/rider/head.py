"""The head: a big ellipsoid with a face wrapped on as flat shapes, hair in tufts, a cap worn backwards.

The face looks along +z. Features are outlines laid on the ellipsoid, so they stay crisp with no texture.
"""
from math import cos, pi, radians, sin, sqrt

from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from kit.geom import span
from kit.outline import bolt, circle, signed_area
from kit.palette import gloss, glow, gradient, rgba

from .skeleton import HEAD_CENTRE, HEAD_RADII

SKIN = rgba('FFBE8E', finish=0.62)
CHEEK = rgba('FF9088', finish=0.62)
HAIR = '4A2466'
HAIR_LIGHT = '6B35A0'
CAP = '14CFC4'
IRIS_LIGHT, IRIS_DARK = '35D0C0', '12608F'
LIP = '7A1638'


def _on_head(x, y, centre, radii, lift):
    """A point and normal on the ellipsoid's front, over (x, y) of its face plane."""
    z = radii.z * sqrt(max(0.01, 1 - (x / radii.x) ** 2 - (y / radii.y) ** 2))
    p = Vector((x, y, z))
    n = Vector((p.x / radii.x ** 2, p.y / radii.y ** 2, p.z / radii.z ** 2)).normalized()
    return centre + p + n * lift, n


def decal(m, outline, colour, lift, centre=HEAD_CENTRE, radii=HEAD_RADII, back=False):
    """A flat drawing wrapped onto an ellipsoid's front (or back), floating `lift` off it, and reading
    the right way round to whoever looks at that side."""
    if signed_area(outline) < 0:
        outline = outline[::-1]
    flat = [Vector((x, y, 0)) for x, y in outline]
    faces = [list(t) for t in tessellate_polygon([flat])]
    side = -1 if back else 1
    shell = Vector((radii.x, radii.y, side * radii.z))
    wrapped = [_on_head(-side * x, y, centre, shell, lift) for x, y in outline]
    with m.unshaded():
        m.add([p for p, _ in wrapped], faces, colour, [n for _, n in wrapped], facing=(0, 0, side))


def eyes(m):
    for s in (-1, 1):
        x, y = s * 0.088, -0.012
        decal(m, circle(0.055, 14, x + s * 0.002, y + 0.005, 0.065), 'ink', 0.007)
        decal(m, circle(0.05, 14, x, y - 0.002, 0.059), rgba('white', finish=0.8), 0.0095)
        iris = gradient(glow(IRIS_DARK), glow(IRIS_LIGHT), HEAD_CENTRE.y + y - 0.04, HEAD_CENTRE.y + y + 0.03)
        decal(m, circle(0.035, 12, x - s * 0.009, y - 0.003, 0.044), iris, 0.0105)
        decal(m, circle(0.021, 10, x - s * 0.01, y, 0.028), glow('1C1238'), 0.0115)
        decal(m, circle(0.012, 8, x - s * 0.01 - 0.014, y + 0.02), glow('white'), 0.013)
        brow = [(s * 0.045, 0.068), (s * 0.1, 0.083), (s * 0.15, 0.072), (s * 0.146, 0.088),
                (s * 0.1, 0.106), (s * 0.047, 0.092)]
        decal(m, brow, HAIR, 0.008)
        decal(m, circle(0.03, 8, s * 0.148, -0.086, 0.017), CHEEK, 0.004)


def mouth(m):
    """An open grin: lips, a row of teeth, a tongue."""
    smile = lambda t: -0.098 + 0.02 * t * t
    lips = [(0.066 * t, smile(t)) for t in span(-1, 1, 6)] + \
           [(0.064 * cos(a), -0.086 - 0.066 * sin(a)) for a in span(0.25, pi - 0.25, 7)]
    decal(m, lips, LIP, 0.007)
    teeth = [(0.055 * t, smile(t) - 0.002) for t in span(-1, 1, 4)] + \
            [(0.048 * t, smile(t) * 0.6 - 0.058) for t in span(1, -1, 4)]
    decal(m, teeth, rgba('white', finish=0.8), 0.0095)
    decal(m, circle(0.027, 8, 0.004, -0.14, 0.011), 'FF6F86', 0.0095)


def nose_and_ears(m):
    m.ball(HEAD_CENTRE + Vector((0, -0.056, 0.2)), (0.025, 0.018, 0.021), rgba('FA9F78', finish=0.62), 6, 3)
    for s in (-1, 1):
        m.ball(HEAD_CENTRE + Vector((s * 0.218, -0.03, 0)), (0.034, 0.05, 0.028), SKIN, 6, 3)


def _tuft(m, root, bend, tip, radius):
    """A tapering lock of hair from root through bend to tip (offsets from the head's centre)."""
    a, b, c = (HEAD_CENTRE + Vector(v) for v in (root, bend, tip))
    middle = (b + c) / 2 + (b - a) * 0.12
    sheen = gradient(gloss(HAIR_LIGHT), gloss(HAIR), 0.7, 1.0)
    m.tube([a, b, middle, c], [radius * 0.8, radius, radius * 0.62, 0], sheen, 5)


def hair(m):
    m.ball(HEAD_CENTRE + Vector((0, 0.012, -0.04)), (0.246, 0.203, 0.203), gloss(HAIR), 12, 7)
    for a in span(-80, 80, 5):
        x, z = sin(radians(a)), -cos(radians(a))
        _tuft(m, (x * 0.19, 0.03, z * 0.18 - 0.02), (x * 0.218, -0.068, z * 0.19 - 0.03),
              (x * 0.27, -0.145, z * 0.24 - 0.05), 0.052)
    for s in (-1, 1):
        _tuft(m, (s * 0.19, 0.1, 0.08), (s * 0.212, 0.04, 0.085), (s * 0.21, -0.048, 0.092), 0.034)
    for x, dx, dy in ((-0.03, -0.1, 0.02), (0.02, -0.02, 0.07), (0.06, 0.09, 0.04)):
        _tuft(m, (x * 0.6, 0.105, 0.143), (x + dx * 0.3, 0.143 + dy * 0.3, 0.215),
              (x + dx * 1.2, 0.152 + dy * 1.3, 0.277), 0.04)


def cap(m):
    """A cap worn backwards: the crown's front panel white, the peak over the nape."""
    crown = [(0.232, 0), (0.24, 0.012), (0.235, 0.038), (0.212, 0.095), (0.157, 0.148), (0.081, 0.176), (0, 0.183)]
    panel = lambda i, j: rgba(CAP, 0.6) if j < 2 else ('white' if 6 <= i < 12 else CAP)
    with m.at(HEAD_CENTRE + Vector((0, 0.067, -0.017)), rx=-13):
        m.lathe((0, 0, 0), crown, 18, None, face_colour=panel, scale=(1, 1, 0.96))
        m.ball((0, 0.186, 0), (0.029, 0.017, 0.029), 'gold', 6, 3)
        m.ball((0, 0.02, -0.238), (0.167, 0.019, 0.143), 'gold', 10, 4, rx=20)
        with m.at((0, 0.1, -0.204), rx=33):
            m.poly(bolt(0.048), -0.006, 'pink')


def head(m):
    with m.skinned('Head'):
        m.ball(HEAD_CENTRE, tuple(HEAD_RADII), SKIN, 18, 11)
        eyes(m)
        mouth(m)
        nose_and_ears(m)
        hair(m)
        cap(m)
