"""A tunnel under a hill: a tiled bore with lamps along its crown, and its portal in a grassy cliff."""
from math import cos, pi, sin

from kit.geom import span
from kit.palette import glow, mix, rgba

from . import builder
from .builder import LENGTH

WALL_X = 4.2             # the bore's walls stand on the pavements
SPRING = 3.3             # where the walls start to curve over
CROWN = 5.6
CLIFF_TOP = 13.0
CLIFF_REACH = 45.0
ARC = 8
TILE, BAND, VAULT = 'E9E4D6', 'teal', '8C86A8'


def bore_section():
    """(x, y) from the right foot, over the crown, to the left foot."""
    right = [(WALL_X, 0.14), (WALL_X, 1.0), (WALL_X, 1.35), (WALL_X, SPRING)]
    vault = [(WALL_X * cos(pi * i / ARC), SPRING + (CROWN - SPRING) * sin(pi * i / ARC)) for i in range(1, ARC)]
    return right + vault + [(-x, y) for x, y in right[::-1]]


def _inside_colour(p):
    """Pale tiles below, a coloured band at hand height, a dusky vault above."""
    if p[1] < 0.95:
        return rgba(TILE, 0.7)
    if p[1] < 1.4:
        return rgba(BAND, 0.8)
    if p[1] <= SPRING + 0.01:
        return rgba(TILE, 0.85)
    return mix(VAULT, TILE, 0.3)


def bore(m, z0=0.0, z1=LENGTH):
    """The inside of the tube, seen from within."""
    section = bore_section()
    zs = span(z0, z1, max(1, round((z1 - z0) / 4)))
    # z across, the section along: the faces look in, towards the road
    m.grid(zs, range(len(section)), lambda z, j: (section[j][0], section[j][1], z), _inside_colour)
    lamps(m, z0, z1)


def lamps(m, z0, z1, step=5.0):
    """Lamps in pairs under the vault and small guide lights at the foot of the walls."""
    with m.unshaded():
        for z in span(z0 + step / 2, z1 - step / 2, max(0, round((z1 - z0) / step) - 1)):
            for x in (-1.6, 1.6):
                m.box((x, CROWN - 0.35 - abs(x) * 0.18, z), (0.35, 0.1, 1.6), glow('FFF2B0'))
            for x in (-WALL_X + 0.02, WALL_X - 0.02):
                m.box((x, 0.6, z), (0.06, 0.14, 0.3), glow('7FF0FF'))


def cliff_height(x):
    """A rolling top, lower towards the edges of the view."""
    return CLIFF_TOP - 2.5 * (abs(x) / CLIFF_REACH) ** 1.5 + 0.8 * sin(x * 0.35) + 0.5 * cos(x * 0.9)


def vault_height(x):
    """The opening's top at x, zero outside it."""
    if abs(x) > WALL_X:
        return -0.5
    return SPRING + (CROWN - SPRING) * max(0.0, 1 - (x / WALL_X) ** 2) ** 0.5


def cliff(m, z):
    """A rock face round the bore's opening, grass over its brow, looking back towards the camera.

    It is a grid of small faces rather than one polygon, so that the culler judges each part on its own.
    """
    xs = sorted(set(span(-CLIFF_REACH, CLIFF_REACH, 30) + span(-WALL_X, WALL_X, 6)))
    # a warm mauve stone, darker than the haze it stands in, with ivy trailing down it
    rock = lambda p: (mix('4FA84A', '7CCB4E', 0.5 + 0.5 * sin(p[0] * 0.8)) if sin(p[0] * 1.7) > 0.55 and p[1] > 6.5
                      else mix('8E6E8A', 'B98A74', 0.5 + 0.35 * sin(p[0] * 0.7 + p[1] * 1.3)))
    m.grid(xs, span(0, 1, 5), lambda x, t: (x, vault_height(x) + (cliff_height(x) - vault_height(x)) * t, z),
           rock, facing=(0, 0, -1))
    grass_top(m, z)
    portal(m, z)


def grass_top(m, z, depth=16.0):
    """Turf along the cliff's brow, running back over the hill."""
    xs = span(-CLIFF_REACH, CLIFF_REACH, 18)
    colour = lambda p: mix('2E9A44', '74CC3E', 0.5 + 0.4 * sin(p[0] * 0.5))
    m.grid(xs, (0.0, 0.6, 1.0), lambda x, t: (x, cliff_height(x) + (0.6 if t > 0 else -0.4) - 0.3 * t,
                                                 z - 0.1 + depth * t ** 2), colour, facing=(0, 1, -1))


def portal(m, z):
    """A stone ring round the opening, a name plate and two lamps."""
    section = bore_section()
    outer = [(x * 1.14, y + 0.6 * min(1.0, y / SPRING)) for x, y in section]
    stones = lambda i, j: 'cream' if i % 2 else rgba('cream', 0.88)
    m.grid(range(len(section)), (0.0, 1.0),
           lambda j, t: (section[j][0] + (outer[j][0] - section[j][0]) * t,
                         section[j][1] + (outer[j][1] - section[j][1]) * t, z - 0.06), None, stones, facing=(0, 0, -1))
    plate = (0, CROWN + 1.1, z - 0.1)
    m.box(plate, (3.6, 0.9, 0.2), 'navy', 0.05)
    m.text('TUNNEL', (plate[0], plate[1], z - 0.22), 0.5, glow('gold'), width=3.0)
    for side in (-1, 1):
        m.box((side * (WALL_X + 0.9), 3.0, z - 0.2), (0.3, 0.5, 0.3), 'navy', 0.03)
        m.ball((side * (WALL_X + 0.9), 3.45, z - 0.2), 0.2, glow('lamp'), 6, 3)


def colliders(z0=0.0, z1=LENGTH, cliff_z=None):
    builder.road()
    boxes = [((side * (WALL_X + 0.3), CROWN / 2, (z0 + z1) / 2), (0.6, CROWN, z1 - z0)) for side in (-1, 1)]
    if cliff_z is not None:
        boxes += [((side * (WALL_X + CLIFF_REACH) / 2, CLIFF_TOP / 2, cliff_z + 0.3), (CLIFF_REACH - WALL_X, CLIFF_TOP, 0.6))
                  for side in (-1, 1)]
        boxes.append(((0, (CROWN + CLIFF_TOP) / 2 + 0.2, cliff_z + 0.3), (2 * WALL_X, CLIFF_TOP - CROWN, 0.6)))
    builder.wall('Walls', boxes)
