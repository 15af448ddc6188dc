"""The road, its markings, the kerbs and the pavements of a city straight.

Everything repeats with a period that divides the tile's length, so a tile joins its own copy.
"""
import random
from math import pi, sin

from kit.geom import span
from kit.outline import circle
from kit.palette import mix, rgba

LENGTH = 40.0
HALF_WIDTH = 2.5               # road edge; lanes at -1.5, 0 and 1.5
KERB_TOP, PAVEMENT_TOP = 0.16, 0.14
KERB_OUTER = 2.75
PAVEMENT_OUTER = 5.4
STEPS = span(0.0, LENGTH, 20)  # 2 m rows: enough vertices for the baked shade to fall off smoothly
MARK_LIFT = 0.008              # paint floats just off the road


def _asphalt(p):
    """Lane centres worn a touch lighter; a slow ripple breaks the flat colour (period 10)."""
    worn = 1.1 if round(abs(p[0]), 2) in (0.0, 1.5) else 0.92
    return rgba('road', worn + 0.04 * sin(p[2] * pi / 5 + p[0] * 2))


def road_surface(m):
    xs = [-HALF_WIDTH, -2.2, -1.5, -0.75, 0.0, 0.75, 1.5, 2.2, HALF_WIDTH]
    m.floor(xs, STEPS, 0.0, _asphalt)


def markings(m, dash=2.0, period=4.0):
    with m.unshaded():
        for x in (-0.75, 0.75):
            for z in span(0.0, LENGTH - period, int(LENGTH / period) - 1):
                m.floor([x - 0.05, x + 0.05], [z + 0.5, z + 0.5 + dash], MARK_LIFT, 'cream')
        for x in (-2.28, 2.28):
            m.floor([x - 0.04, x + 0.04], STEPS, MARK_LIFT, 'butter')


def patches(m, count=18):
    """Faint mends in the asphalt, away from the tile's ends; strong ones would read as holes."""
    with m.unshaded():
        for _ in range(count):
            x, z = random.uniform(-2.1, 2.1), random.uniform(1.5, LENGTH - 1.5)
            w, d = random.uniform(0.12, 0.3), random.uniform(0.15, 0.4)
            m.floor([x - w / 2, x + w / 2], [z - d / 2, z + d / 2], MARK_LIFT / 2,
                    rgba('road', random.choice((0.93, 1.08))))


def manhole(m, x, z):
    with m.unshaded(), m.at((x, MARK_LIFT, z), rx=90):
        m.poly(circle(0.36, 10), 0.0, rgba('road', 0.6))
        m.poly(circle(0.29, 10), -0.003, rgba('road', 1.25))


def kerb(m, side):
    """A bevelled kerb stone every 2 m, shaded alternately so the eye reads speed along it."""
    profile = [(HALF_WIDTH, 0.0), (2.52, 0.12), (2.57, KERB_TOP), (2.73, KERB_TOP), (KERB_OUTER, PAVEMENT_TOP)]
    if side < 0:
        profile = profile[::-1]
    m.grid(STEPS, range(len(profile)), lambda z, j: (side * profile[j][0], profile[j][1], z), None,
           lambda i, j: rgba('kerb', 1.0 if i % 2 else 0.82))


def pavement(m, side):
    xs = sorted(side * x for x in (KERB_OUTER, 3.4, 4.05, 4.7, PAVEMENT_OUTER))
    slab = lambda i, j: mix('pave', 'cream', 0.18) if (i + j) % 2 else rgba('pave', 0.9)
    m.floor(xs, span(0.0, LENGTH, 32), PAVEMENT_TOP, None, slab)


def street(m):
    road_surface(m)
    markings(m)
    patches(m)
    manhole(m, -0.95, 13.0)
    for side in (-1, 1):
        kerb(m, side)
        pavement(m, side)
