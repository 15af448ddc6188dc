"""Pieces shared by the obstacles: striped boards, posts, lamps, signs and arrows, wheels, and the export.

Drawings are made facing -z, the way the rider comes; `both_ways` repeats one on the back.
"""
from math import cos, pi, sin

from kit.bake import Occlusion
from kit.export import to_object
from kit.outline import circle
from kit.palette import gloss, glow, rgba

WARNING = ('F5302E', 'FFFDF6')       # red and white: a barrier
HAZARD = ('FFC61A', '2A1B52')        # yellow and ink: an edge to mind
DUCK_BLUE = '1F6BFF'
LIFT = 0.006                         # paint stands this far off its face
OCCLUSION = Occlusion(0.6, 0.8)      # contact shade on the road, none across the lane


def finish(m, name='Model', rim=0.35):
    """The drawn mesh of an obstacle, baked against the road it stands on."""
    obj, _ = to_object(m, name, OCCLUSION, rim=rim)
    return obj


def both_ways(m, at, draw):
    """`draw()` facing -z at `at`, then again turned round to face +z."""
    for yaw in (0, 180):
        with m.at(at, ry=yaw):
            draw()


def _clip(polygon, inside, cut):
    """Sutherland-Hodgman against one half-plane: inside(p) is >= 0 inside, cut(a, b) the crossing."""
    out = []
    for i, p in enumerate(polygon):
        q = polygon[(i + 1) % len(polygon)]
        if inside(p) >= 0:
            out.append(p)
        if (inside(p) >= 0) != (inside(q) >= 0):
            out.append(cut(p, q))
    return out


def _band(rect, start, end, slope):
    """The part of a rectangle (x0, y0, x1, y1) where start <= x + slope * y <= end."""
    x0, y0, x1, y1 = rect
    polygon = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    u = lambda p: p[0] + slope * p[1]
    for limit, sign in ((start, 1), (end, -1)):
        inside = lambda p, limit=limit, sign=sign: sign * (u(p) - limit)

        def cut(a, b, limit=limit):
            t = (limit - u(a)) / (u(b) - u(a))
            return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        polygon = _clip(polygon, inside, cut)
        if len(polygon) < 3:
            return []
    return polygon


def stripes(m, width, height, z, colours=WARNING, pitch=0.28, slope=1.0):
    """Diagonal bands over a width x height rectangle centred on the origin, facing -z at depth z."""
    rect = (-width / 2, -height / 2, width / 2, height / 2)
    reach = abs(slope) * height / 2 + width / 2
    count = int(2 * reach / pitch) + 2
    for i in range(count):
        start = -reach - pitch + i * pitch
        band = _band(rect, start, start + pitch, slope)
        if band:
            m.poly(band, z, colours[i % 2])


def striped_board(m, at, width, height, depth=0.06, colours=WARNING, slope=1.0):
    """A plank with stripes on both faces and a white edge."""
    m.box(at, (width, height, depth), 'white', 0.012)
    with m.unshaded():
        both_ways(m, at, lambda: stripes(m, width - 0.03, height - 0.03, -depth / 2 - LIFT, colours, slope=slope))


def post(m, x, z, top, radius=0.045, colour='steel', bottom=0.0, count=6):
    m.lathe((x, bottom, z), [(radius, 0), (radius, top - bottom)], count, gloss(colour), smooth=True)


def foot(m, x, z, width=0.32, depth=0.42, colour='2B2748'):
    """A heavy rubber base that keeps a stand upright."""
    m.box((x, 0.04, z), (width, 0.08, depth), colour, 0.025)


def lamp(m, at, colour='FF9A1A', radius=0.07):
    """A round warning lamp in a dark housing, lit."""
    x, y, z = at
    m.lathe((x, y - radius, z), [(radius * 0.7, 0), (radius * 0.8, radius * 0.4)], 6, rgba('2B2748'))
    m.ball((x, y + radius * 0.1, z), radius, glow(colour), 8, 4)


def disc_sign(m, at, radius, colour, symbol, rim='white', both=True):
    """A round sign: a white rim round a coloured face with a white symbol (an outline about 0)."""
    def draw():
        m.poly(circle(radius, 16), 0.0, rim)
        m.poly(circle(radius * 0.86, 16), -LIFT, glow(colour, 0.85))
        m.poly(symbol, -2 * LIFT, glow('white'))
    with m.unshaded():
        if both:
            both_ways(m, at, draw)
        else:
            with m.at(at):
                draw()


def arrow(length, width, head, angle=0.0):
    """A solid arrow pointing along `angle` (degrees from +x, counter-clockwise), centred on 0."""
    shaft = width * 0.42
    tail, neck = -length / 2, length / 2 - head
    points = [(tail, -shaft), (neck, -shaft), (neck, -width / 2), (length / 2, 0), (neck, width / 2),
              (neck, shaft), (tail, shaft)]
    c, s = cos(angle * pi / 180), sin(angle * pi / 180)
    return [(x * c - y * s, x * s + y * c) for x, y in points]


def chevron(size, thickness, angle=0.0, x=0.0, y=0.0):
    """A V pointing along `angle` (degrees from +x)."""
    points = [(-size / 2, size / 2), (0, 0), (-size / 2, -size / 2),
              (-size / 2 + thickness, -size / 2), (thickness, 0), (-size / 2 + thickness, size / 2)]
    c, s = cos(angle * pi / 180), sin(angle * pi / 180)
    return [(x + px * c - py * s, y + px * s + py * c) for px, py in points]


def wheel(m, x, z, radius, width, hub='D5DFF2', tyre='2B2748', count=7):
    """A wheel across x, standing on the road; only its outer face and tread are drawn."""
    side = 1 if x > 0 else -1
    profile = [(0, 0), (radius * 0.6, 0), (radius, 0.03), (radius, width)]
    colour = lambda i, j: gloss(hub) if j < 1 else rgba(tyre)
    m.lathe((x + side * width / 2, radius, z), profile, count, None, face_colour=colour, rz=90 * side)
