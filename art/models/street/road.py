"""The road, its markings, the kerbs and the pavements of a city straight.

Everything repeats with a period that divides the tile's length, so a tile joins its own copy. Each piece
takes a stretch z0..z1 (multiples of 2.5 keep the kerb and slab rhythm) so other tiles can lay part of it.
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
ROW = 2.0                      # 2 m rows: enough vertices for the baked shade to fall off smoothly
SLAB = 1.25
ROAD_XS = (-HALF_WIDTH, -2.2, -1.5, -0.75, 0.0, 0.75, 1.5, 2.2, HALF_WIDTH)
MARK_LIFT = 0.008              # paint floats just off the road


def rows(z0=0.0, z1=LENGTH, step=ROW):
    return span(z0, z1, max(1, round((z1 - z0) / step)))


def _asphalt(p):
    """Lane centres worn a touch lighter; a slow ripple breaks the flat colour (period 10)."""
    worn = 1.1 if round(abs(p[0]), 2) in (0.0, 1.5) else 0.92
    return rgba('road', worn + 0.04 * sin(p[2] * pi / 5 + p[0] * 2))


def road_surface(m, z0=0.0, z1=LENGTH, x0=-HALF_WIDTH, x1=HALF_WIDTH):
    """The asphalt between x0 and x1, which are points of ROAD_XS."""
    m.floor([x for x in ROAD_XS if x0 - 1e-6 <= x <= x1 + 1e-6], rows(z0, z1), 0.0, _asphalt)


def markings(m, dash=2.0, period=4.0, z0=0.0, z1=LENGTH, lines=(-0.75, 0.75), edges=(-2.28, 2.28)):
    """Lane dashes keep the tile's 4 m rhythm wherever the stretch starts."""
    first = period * round(z0 / period)
    dashes = [z for z in span(first, first + period * round((z1 - first) / period) - period,
                              max(0, round((z1 - first) / period) - 1)) if z + 0.5 >= z0 and z + 0.5 + dash <= z1]
    with m.unshaded():
        for x in lines:
            for z in dashes:
                m.floor([x - 0.05, x + 0.05], [z + 0.5, z + 0.5 + dash], MARK_LIFT, 'cream')
        for x in edges:
            m.floor([x - 0.04, x + 0.04], rows(z0, z1), MARK_LIFT, 'butter')


def patches(m, count=18, z0=0.0, z1=LENGTH):
    """Faint mends in the asphalt, away from the stretch's ends; strong ones would read as holes."""
    with m.unshaded():
        for _ in range(count):
            x, z = random.uniform(-2.1, 2.1), random.uniform(z0 + 1.5, z1 - 1.5)
            w, d = random.uniform(0.12, 0.3), random.uniform(0.15, 0.4)
            m.floor([x - w / 2, x + w / 2], [z - d / 2, z + d / 2], MARK_LIFT / 2,
                    rgba('road', random.choice((0.93, 1.08))))


def manhole(m, x, z):
    with m.unshaded(), m.at((x, MARK_LIFT, z), rx=90):
        m.poly(circle(0.36, 10), 0.0, rgba('road', 0.6))
        m.poly(circle(0.29, 10), -0.003, rgba('road', 1.25))


def kerb(m, side, z0=0.0, z1=LENGTH):
    """A bevelled kerb stone every 2 m, shaded alternately so the eye reads speed along it."""
    profile = [(HALF_WIDTH, 0.0), (2.52, 0.12), (2.57, KERB_TOP), (2.73, KERB_TOP), (KERB_OUTER, PAVEMENT_TOP)]
    if side < 0:
        profile = profile[::-1]
    first = round(z0 / ROW)
    m.grid(rows(z0, z1), range(len(profile)), lambda z, j: (side * profile[j][0], profile[j][1], z), None,
           lambda i, j: rgba('kerb', 1.0 if (i + first) % 2 else 0.82))


def pavement(m, side, z0=0.0, z1=LENGTH, outer=PAVEMENT_OUTER):
    xs = sorted(side * x for x in (KERB_OUTER, 3.4, 4.05, 4.7, PAVEMENT_OUTER) if x <= outer)
    first = round(z0 / SLAB)
    slab = lambda i, j: mix('pave', 'cream', 0.18) if (i + j + first) % 2 else rgba('pave', 0.9)
    m.floor(xs, rows(z0, z1, SLAB), PAVEMENT_TOP, None, slab)


def street(m, z0=0.0, z1=LENGTH, manholes=((-0.95, 13.0),)):
    road_surface(m, z0, z1)
    markings(m, z0=z0, z1=z1)
    patches(m, round(18 * (z1 - z0) / LENGTH), z0, z1)
    for x, z in manholes:
        manhole(m, x, z)
    for side in (-1, 1):
        kerb(m, side, z0, z1)
        pavement(m, side, z0, z1)
