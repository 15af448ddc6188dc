"""The park: a plank boardwalk with a grass bank on the left and a beach and the sea on the right.

The sea lies at SEA_LEVEL in every park tile, so a stretch of shore meets a stretch of pier without a step.
"""
import random
from math import cos, pi, sin

from kit.geom import span
from kit.outline import circle
from kit.palette import gloss, glow, mix, rgba
from models.street import props
from models.street.facade import glass

from .builder import LENGTH

HALF_WIDTH = 2.5
PLANK = 0.5
STRIPS = ((-2.5, -0.78), (-0.72, 0.72), (0.78, 2.5))
KERB = [(2.42, 0.0), (2.44, 0.1), (2.5, 0.14), (2.7, 0.14), (2.74, -0.1)]
SEA_LEVEL = -0.3
SHORE = 6.0               # where the sand meets the water, give or take the wave
SAND, WET_SAND = 'F7DCA0', 'E3BB7E'
SHALLOW, DEEP = '5EE0E6', '1C9FD8'
GRASS_LOW, GRASS_HIGH = '4CC24A', '9BE24A'


def shoreline(z):
    """The water's edge wanders with the tile's period."""
    return SHORE + 0.45 * sin(z * pi / 10) + 0.2 * sin(z * pi / 4 + 1)


def boardwalk(m, z0=0.0, z1=LENGTH):
    """Planks in three strips, a dark gap between them, white lines between the lanes."""
    m.floor([-HALF_WIDTH, HALF_WIDTH], span(z0, z1, max(1, round((z1 - z0) / 2))), -0.03, '7A4048')
    for k in range(round((z1 - z0) / PLANK)):
        z = z0 + k * PLANK
        for x0, x1 in STRIPS:
            tone = mix('B87868', 'DA9C80', random.uniform(0, 1))
            shade = 1.06 if x0 < 0 < x1 else 0.95
            m.floor([x0, x1], [z + 0.018, z + PLANK - 0.018], 0.0, rgba(tone, shade))
    with m.unshaded():
        for x in (-0.75, 0.75):
            m.floor([x - 0.04, x + 0.04], span(z0, z1, max(1, round((z1 - z0) / 2))), 0.006, 'cream')


def kerb(m, side, z0=0.0, z1=LENGTH):
    """White and teal edging, 2 m a stone."""
    profile = KERB[::side]
    first = round(z0 / 2)
    m.grid(span(z0, z1, max(1, round((z1 - z0) / 2))), range(len(profile)),
           lambda z, j: (side * profile[j][0], profile[j][1], z), None,
           lambda i, j: 'white' if (i + first) % 2 else 'teal')


def walk(m, z0=0.0, z1=LENGTH):
    boardwalk(m, z0, z1)
    for side in (-1, 1):
        kerb(m, side, z0, z1)


def grass_height(x, z):
    """The bank rises away from the walk."""
    return max(0.0, abs(x) - 6.5) ** 0.9 * (0.3 + 0.12 * sin(z * pi / 10)) - 0.1


def grass_bank(m, z0=0.0, z1=LENGTH, reach=30.0):
    xs = [x for x in (2.74, 3.3, 4.2, 5.3, 6.5, 8.0, 11.0, 16.0, 30.0) if x <= reach]
    colour = lambda p: mix(GRASS_LOW, GRASS_HIGH, 0.5 + 0.4 * sin(p[2] * pi / 4 + p[0] * 1.3))
    m.grid(span(z0, z1, max(1, round((z1 - z0) / 2))), [-x for x in xs],
           lambda z, x: (x, grass_height(x, z), z), colour, smooth=True, facing=(0, 1, 0))


def beach(m, z0=0.0, z1=LENGTH):
    """Sand from the kerb to the water's edge, darker where the waves reach."""
    zs = span(z0, z1, max(1, round((z1 - z0) / 4 * 3)))
    edge = lambda z, t: (2.74 + (shoreline(z) - 2.74) * t)
    height = lambda t: -0.1 + (SEA_LEVEL + 0.02 + 0.1) * t ** 2
    ts = (0.0, 0.35, 0.7, 0.88, 1.0)
    m.grid(zs, ts, lambda z, t: (edge(z, t), height(t), z),
           lambda p: mix(SAND, WET_SAND, (p[0] - 4.6) / 1.4), smooth=True, facing=(0, 1, 0))


def sea(m, x0, x1, z0=0.0, z1=LENGTH, shore=None):
    """Open water from x0 to x1 (x1 may follow the shore), shallow and light near land."""
    zs = span(z0, z1, max(1, round((z1 - z0) / 4 * 3)))
    xs = [0.0, 0.06, 0.2, 0.5, 1.0]
    start = (lambda z: shore(z)) if shore else (lambda z: x0)
    point = lambda z, t: (start(z) + (x1 - start(z)) * t ** 1.6, SEA_LEVEL, z)
    colour = lambda p: gloss(mix(SHALLOW, DEEP, (abs(p[0] - start(p[2]))) / 14.0))
    m.grid(zs, xs, point, colour, facing=(0, 1, 0))
    with m.unshaded():
        if shore:
            m.grid(zs, (0.0, 1.0), lambda z, t: (shore(z) - 0.05 + 0.45 * t, SEA_LEVEL + 0.012, z), glow('F4FFFF', 0.9),
                   facing=(0, 1, 0))


def palm(m, x, z, height, lean, y=-0.1):
    """A ringed trunk that bends over, a crown of drooping fronds and three coconuts."""
    trunk = lambda t: (x + lean * t * t, y + height * t, z)
    m.tube([trunk(t) for t in span(0, 1, 9)], [(0.2 - 0.01 * i) * (1.13 if i % 2 else 0.95) for i in range(10)],
           None, 6, lambda i, j: 'C98D55' if j % 2 else 'A96A42')
    top = trunk(1)
    for i in range(3):
        m.ball((top[0] + 0.17 * cos(i * 2.1), top[1] - 0.16, top[2] + 0.17 * sin(i * 2.1)), 0.13, '7A4A2A', 5, 3)
    with m.unshaded():
        for i in range(10):
            frond(m, top, i * 51.4 + random.uniform(-9, 9) if i < 7 else i * 120, i >= 7)


def frond(m, top, yaw, inner):
    """A leaf that rises and droops, light along its midrib; both faces drawn, as it is seen from below too."""
    length = random.uniform(1.6, 2.0) * (0.75 if inner else 1.0)
    rise = 1.45 if inner else random.uniform(0.5, 0.8)
    widths = [0.04, 0.24, 0.35, 0.33, 0.22, 0.0]
    shape = lambda u, j: (u * widths[j], length * (rise * j / 5 - (j / 5) ** 2) - abs(u) * widths[j] * 0.55,
                          length * j / 5)
    colour = lambda p: mix('14A060', '9BE83C', p[2] / length * 1.1)
    with m.at(top, ry=yaw):
        m.grid([1, 0, -1], range(6), shape, colour, smooth=True)
        m.grid([-1, 0, 1], range(6), shape, lambda p: rgba(colour(p), 0.8), smooth=True)


def parasol(m, x, z, colour):
    with m.at((x, -0.1, z), rz=random.uniform(-12, 12), rx=-8):
        m.tube([(0, 0, 0), (0, 1.75, 0)], 0.03, 'white', 4)
        m.lathe((0, 1.25, 0), [(0, 0.15), (0.92, 0), (0.92, 0.09), (0.55, 0.36), (0, 0.5)], 10, None,
                face_colour=lambda i, j: colour if i % 2 else 'white')
    m.floor([x - 0.3, x - 0.1, x + 0.1, x + 0.3], [z - 1.6, z - 0.3], -0.06, None,
            lambda i, j: 'white' if j == 1 else colour)


def hut(m, x, z, wall, accent, yaw=215, scale=0.9, y=0.0):
    """A striped beach hut with a pitched roof and a porthole door."""
    with m.at((x, y, z), ry=yaw, scale=scale):
        for turn in (0, 90, -90):
            with m.at(ry=turn):
                m.grid(span(-0.9, 0.9, 7), [0, 0.4, 1.5, 1.8], lambda u, v: (u, v, 0.9), None,
                       lambda i, j: mix(wall, 'white', 0.2) if i % 2 else wall, facing=(0, 0, 1))
        m.poly([(-0.9, 1.8), (0.9, 1.8), (0, 2.5)], 0.9, wall)
        m.box((0, 0.72, 0.92), (0.84, 1.44, 0.08), 'white')
        m.rect(0, 0.68, 0.66, 1.3, 0.97, accent)
        m.poly(circle(0.16, 8, 0, 1.0), 0.99, gloss('glass_light'))
        for s in (-1, 1):
            m.box((s * 0.54, 2.15, 0), (1.48, 0.13, 2.25), accent, 0.04, rz=-s * 38)


def rope_fence(m, x, z0, z1, step=4.0):
    """White posts with a sagging rope, along the beach side."""
    for z in span(z0, z1 - step, max(0, round((z1 - z0) / step) - 1)):
        m.lathe((x, 0.1 - 0.2, z), [(0.075, 0), (0.075, 0.75), (0, 0.82)], 6, 'white')
        m.tube([(x, 0.58 - 0.8 * t * (1 - t), z + step * t) for t in span(0, 1, 4)], 0.025, 'E8B878', 4)


def lifeguard_tower(m, x, z, yaw=165):
    with m.at((x, -0.08, z), ry=yaw):
        for lx in (-0.65, 0.65):
            for lz in (-0.6, 0.6):
                m.tube([(lx * 1.25, 0, lz * 1.25), (lx, 1.4, lz)], 0.06, 'white', 4)
        m.box((0, 1.42, 0), (1.9, 0.13, 1.9), 'white', 0.04)
        m.box((0, 2.1, 0), (1.35, 1.25, 1.35), 'red', 0.05)
        m.rect(0, 2.25, 1.1, 0.66, -0.69, 'white')
        glass(m, 0, 2.25, 0.96, 0.52, -0.71)
        m.lathe((0, 2.7, 0), [(0, 0), (1.35, 0), (1.35, 0.1), (0, 0.7)], 4, 'white', False, ry=45)
        m.tube([(0, 3.3, 0), (0, 4.2, 0)], 0.025, 'white', 3)
        m.poly([(0, 4.2), (0, 3.8), (0.7, 4.0)], 0.0, 'gold')


def surfboard(m, x, z, colour, tilt=0.0):
    m.ball((x, 0.6, z), (0.22, 0.85, 0.05), None, 8, 6,
           face_colour=lambda i, j: gloss('white' if j == 3 else colour), rz=tilt, ry=-70)


def beach_ball(m, x, z):
    m.ball((x, 0.1, z), 0.23, None, 6, 5,
           face_colour=lambda i, j: gloss(['red', 'white', 'blue', 'white', 'gold', 'white'][i]), rz=30, rx=-40)


def sailboat(m, x, z, yaw=170):
    with m.at((x, SEA_LEVEL, z), ry=yaw):
        m.ball((0, 0.1, 0), (1.1, 0.32, 0.4), 'white', 8, 4)
        m.poly([(0, 0.5), (1, 0.5), (0, 2.7)], 0.0, 'white')
        m.poly([(-0.1, 0.5), (-0.1, 2.3), (-0.85, 0.5)], 0.0, 'pink')


def buoy(m, x, z, colour='red'):
    m.lathe((x, SEA_LEVEL - 0.1, z), [(0.3, 0), (0.34, 0.25), (0.18, 0.5), (0.05, 0.95), (0, 1.0)], 7, None,
            face_colour=lambda i, j: gloss(colour if j % 2 == 0 else 'white'))


def shore_dressing(m, z0=0.0, z1=LENGTH, huts=True):
    """Palms, huts and bushes on the bank; parasols, boards and the fence on the beach."""
    inside = lambda z: z0 + 0.5 <= z <= z1 - 0.5
    for x, z, h, lean in ((-3.4, 2, 4.6, 0.9), (-3.5, 15.5, 5.0, 1.2), (-3.4, 28, 4.3, 0.7), (3.3, 19, 4.7, -0.9),
                          (3.4, 37, 4.2, -0.7), (-7.5, 21, 6.0, -0.5)):
        if inside(z):
            palm(m, x, z, h, lean)
    for z, wall, accent in ((19.5, 'mint', 'navy'), (23.5, 'sky', 'teal'), (33, 'butter', 'teal'), (8, 'lilac', 'orange')):
        if huts and inside(z):
            hut(m, -4.9, z, wall, accent, 145)
    for x, z, colour in ((4.1, 4, 'orange'), (4.0, 14.5, 'pink'), (4.4, 23, 'blue'), (4.3, 33.5, 'red')):
        if inside(z):
            parasol(m, x, z, colour)
    for z in (0.5, 5, 10, 11.2, 13.4, 14.4, 17.2, 21.5, 26, 30, 36, 38):
        radius, flower = random.uniform(0.32, 0.48), random.choice(('pink', 'white', 'gold'))
        if inside(z):
            props.bush(m, -3.25 - random.uniform(0, 0.25), -0.05, z, radius, flower)
    for x, z in ((-8, 3), (-9, 13), (-8.5, 29), (-6.5, 38), (-12, 35)):
        if inside(z):
            props.tree(m, x, grass_height(x, z) - 0.1, z, 1.5)
    rope_fence(m, 2.9, max(z0, 0.0), z1)
    for x, z, colour, tilt in ((3.3, 10.5, 'teal', -8), (3.65, 11, 'gold', 6), (3.3, 18, 'orange', 4)):
        if inside(z):
            surfboard(m, x, z, colour, tilt)
    if inside(12.6):
        beach_ball(m, 3.4, 12.6)
    if inside(28):
        lifeguard_tower(m, 4.9, 28)
    if inside(18):
        sailboat(m, 13, 18)


def shore(m, z0=0.0, z1=LENGTH, huts=True):
    """Everything beside the walk on a stretch of shore."""
    grass_bank(m, z0, z1)
    beach(m, z0, z1)
    sea(m, 0, 90.0, z0, z1, shoreline)
    shore_dressing(m, z0, z1, huts)


def pier(m, z0=0.0, z1=LENGTH, sides=(-1, 1)):
    """The walk carried out over the water: a plank fascia, piles, a rope rail and lamps."""
    for side in sides:
        x = side * 2.74
        m.grid(span(z0, z1, max(1, round((z1 - z0) / 4))), (-0.1, SEA_LEVEL - 0.05), lambda z, y: (x, y, z),
               rgba('B87868', 0.8), facing=(side, 0, 0))
        for z in span(z0, z1, max(1, round((z1 - z0) / 2.5)))[:-1]:
            m.box((side * 2.9, SEA_LEVEL - 0.2 + 0.5, z + 1.25), (0.24, 1.2, 0.24), 'A96A42', 0.04)
        rope_fence(m, side * 2.62, z0, z1, 2.5)
        for z in span(z0 + 5, z1 - 5, max(0, round((z1 - z0) / 10) - 1)):
            props.lamp(m, side * 2.62, z, side, 'teal' if side < 0 else 'pink')


def open_water(m, z0=0.0, z1=LENGTH, sides=(-1, 1)):
    for side in sides:
        sea(m, side * 2.74, side * 90.0, z0, z1)
