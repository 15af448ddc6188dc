"""The mega ramp: a striped kicker across the whole road that throws the rider into a glide, and the
build-up before it."""
from kit.geom import span
from kit.outline import rounded_rect
from kit.palette import gloss, glow, mix, rgba
from models.street import props

from . import builder

FOOT, LIP = 6.0, 24.0     # where it leaves the road and where it ends
HEIGHT = 3.2              # the lip over the road beyond: far above the 0.6 that a launch needs
POWER = 2.5               # the curve steepens to about 24 degrees at the lip
HALF = 2.7
STEPS = 14


def profile(t):
    return HEIGHT * t ** POWER


def surface_points():
    """Rows across the ramp from its foot to its lip: (z, y)."""
    return [(FOOT + (LIP - FOOT) * i / STEPS, profile(i / STEPS)) for i in range(STEPS + 1)]


def ramp(m):
    rows = surface_points()
    stripe = lambda i, j: gloss('orange') if j in (0, 3) else (rgba('cream') if i % 2 else rgba('white', 0.95))
    m.grid([-HALF, -HALF + 0.35, HALF - 0.35, HALF], range(len(rows)),
           lambda x, k: (x, rows[k][1], rows[k][0]), None, lambda i, j: stripe(j, i), facing=(0, 1, -0.3))
    chevrons(m, rows)
    for side in (-1, 1):
        x = side * HALF
        side_panel = [(x, 0.0, FOOT)] + [(x, y, z) for z, y in rows] + [(x, 0.0, LIP)]
        m.add(side_panel, [list(range(len(side_panel)))], lambda p: mix('navy', 'violet', p[1] / HEIGHT),
              facing=(side, 0, 0))
        m.tube([(x, y + 0.35, z) for z, y in rows], 0.06, gloss('gold'), 5)
    m.grid([-HALF, HALF], (0.0, HEIGHT), lambda x, y: (x, y, LIP), 'navy', facing=(0, 0, 1))
    m.box((0, HEIGHT - 0.08, LIP - 0.2), (2 * HALF, 0.16, 0.4), gloss('gold'))


def chevrons(m, rows):
    """Arrows up the ramp in each lane, painted on its surface."""
    with m.unshaded():
        for k in range(2, len(rows) - 1, 3):
            (z0, y0), (z1, y1) = rows[k], rows[k + 1]
            for lane in builder.LANES:
                lift = lambda t: (y0 + (y1 - y0) * t + 0.01, z0 + (z1 - z0) * t)
                for t0, t1, u in ((0.0, 0.5, 0.45), (0.5, 1.0, 0.0)):
                    a, b = lift(t0), lift(t1)
                    m.add([(lane - 0.5, a[0], a[1]), (lane - u, b[0], b[1]), (lane + u, b[0], b[1]),
                           (lane + 0.5, a[0], a[1])], [(0, 1, 2, 3)], glow('gold', 0.9), facing=(0, 1, 0))


def colliders():
    builder.road()
    rows = surface_points()
    points = [(x, y, z) for z, y in rows for x in (-HALF - 0.1, HALF + 0.1)]
    faces = [(2 * k, 2 * k + 1, 2 * k + 3, 2 * k + 2) for k in range(len(rows) - 1)]
    builder.surface('MegaRamp', points, faces, builder.RAMP_LAYER, tag='MegaRamp')


def banner(m, z, words='MEGA RAMP'):
    """A gantry over the street with the ramp's name and flags, seen from far down the road."""
    for side in (-1, 1):
        m.lathe((side * 3.2, 0.14, z), [(0.16, 0), (0.12, 0.3), (0.1, 5.9), (0, 6.0)], 6, gloss('navy'))
    m.box((0, 5.6, z), (6.8, 0.2, 0.2), gloss('navy'))
    with m.at((0, 4.8, z - 0.12)):
        m.poly(rounded_rect(5.4, 1.4, 0.35, 3), 0.0, 'white', 0.1)
        m.poly(rounded_rect(5.2, 1.2, 0.3, 3), -0.02, 'orange')
        m.text(words, (0, 0, -0.05), 0.7, glow('white'), width=4.6)
    props.bunting(m, (-3.2, 5.7, z + 0.1), (3.2, 5.7, z + 0.1), 0.35, 11)


def road_arrows(m, z0, z1):
    """Big chevrons along every lane, pointing the rider at the ramp."""
    with m.unshaded():
        for z in span(z0, z1, max(1, round((z1 - z0) / 4))):
            for lane in builder.LANES:
                m.add([(lane - 0.55, 0.009, z), (lane, 0.009, z + 0.9), (lane + 0.55, 0.009, z),
                       (lane + 0.55, 0.009, z + 0.45), (lane, 0.009, z + 1.35), (lane - 0.55, 0.009, z + 0.45)],
                      [(0, 1, 4, 5), (1, 2, 3, 4)], glow('gold', 0.8), facing=(0, 1, 0))
