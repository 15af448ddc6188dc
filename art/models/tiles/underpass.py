"""An underpass: a concrete box under a motorway, lit by strips, painted with murals; its portal a deck
on an embankment."""
from math import pi, sin

from kit.geom import span
from kit.palette import glow, mix, rgba

from . import builder
from .builder import LENGTH

WALL_X = 4.3
CEILING = 4.4
BEAM = 0.45
DECK_TOP = 6.2
PORTAL_REACH = 40.0
MURAL = ('pink', 'teal', 'gold', 'violet', 'orange', 'sky')
CONCRETE = 'C9C3D6'


def walls(m, z0=0.0, z1=LENGTH):
    """Side walls with a mural band, a yellow and black dado and the ceiling over them."""
    zs = span(z0, z1, max(1, round((z1 - z0) / 2)))
    for side in (-1, 1):
        x = side * WALL_X
        rows = (0.14, 0.5, 0.65, 2.8, CEILING)
        paint = lambda i, j, k=side: (rgba('gold') if (i % 2) else rgba('ink', 1.6)) if j == 0 else \
            rgba(CONCRETE, 0.75) if j == 1 else rgba(MURAL[(i // 3 + (k > 0)) % len(MURAL)], 0.85) if j == 2 else \
            rgba(CONCRETE, 0.6)
        m.grid(zs, rows, lambda z, y: (x, y, z), None, paint, facing=(-side, 0, 0))
    m.grid(zs, (-WALL_X, WALL_X), lambda z, x: (x, CEILING, z), rgba(CONCRETE, 0.5), facing=(0, -1, 0))
    for z in span(z0 + 2, z1 - 2, max(0, round((z1 - z0) / 4) - 1)):
        m.box((0, CEILING - BEAM / 2, z), (2 * WALL_X, BEAM, 0.5), rgba(CONCRETE, 0.62))
    with m.unshaded():
        for x in (-1.5, 1.5):
            m.floor([x - 0.12, x + 0.12], [z0 + 0.3, z1 - 0.3], CEILING - 0.02, glow('F2FBFF'))
        for z in span(z0 + 1, z1 - 1, max(0, round((z1 - z0) / 8) - 1)):
            for side in (-1, 1):
                mural_shape(m, side, z)


def mural_shape(m, side, z):
    """Big round blobs and a bolt on the walls, loud enough to read as graffiti at speed."""
    x = side * (WALL_X - 0.02)
    colour = MURAL[int(z) % len(MURAL)]
    with m.at((x, 1.75, z), ry=-90 * side):
        m.poly([(0.9 * sin(a * pi / 6) * (1.2 if a % 2 else 1.0), 0.8 * sin(a * pi / 6 + pi / 2) * (1.2 if a % 2 else 1.0))
                for a in range(12)], 0.0, glow(colour, 0.85))
        m.poly([(-0.15, 0.55), (-0.5, -0.1), (-0.05, -0.1), (-0.25, -0.6), (0.45, 0.15), (0.05, 0.15), (0.25, 0.55)],
               -0.01, 'white')


def portal(m, z, facing=-1):
    """The motorway's edge over the opening: a deck face with a railing, on grassy banks either side.

    `facing` is -1 for a portal the rider rides into, +1 for one it comes out of (seen by nobody).
    """
    with m.at((0, 0, z)):
        m.grid(span(-PORTAL_REACH, PORTAL_REACH, 20), (CEILING, DECK_TOP - 0.6, DECK_TOP), lambda x, y: (x, y, 0.0), None,
               lambda i, j: rgba(CONCRETE, 0.95) if j == 0 else rgba('cream'), facing=(0, 0, facing))
        for x in span(-PORTAL_REACH, PORTAL_REACH, 40):
            m.box((x, DECK_TOP + 0.45, -facing * 0.3), (0.08, 0.9, 0.08), 'white')
        m.box((0, DECK_TOP + 0.9, -facing * 0.3), (2 * PORTAL_REACH, 0.1, 0.12), 'white')
        m.box((0, CEILING + 0.9, facing * 0.1), (3.4, 0.7, 0.12), 'navy')
        m.text('UNDERPASS', (0, CEILING + 0.9, facing * 0.18), 0.4, glow('white'), width=3.0)
    grass = lambda p: mix('4CC24A', '9BE24A', 0.5 + 0.3 * sin(p[0] * 0.6))
    for side in (-1, 1):
        xs = sorted(span(side * WALL_X, side * PORTAL_REACH, 9))
        # a bank that climbs from the pavement to the deck, covering the wall behind it
        m.grid(xs, (0.0, 1.0), lambda x, t: (x, 0.1 + (CEILING + 0.1) * t, z + facing * 7.0 * (1 - t)), grass,
               facing=(0, 1, facing))


def colliders(z0=0.0, z1=LENGTH, portal_z=None):
    builder.road()
    boxes = [((side * (WALL_X + 0.3), CEILING / 2, (z0 + z1) / 2), (0.6, CEILING, z1 - z0)) for side in (-1, 1)]
    if portal_z is not None:
        boxes += [((side * (WALL_X + PORTAL_REACH) / 2, CEILING / 2, portal_z), (PORTAL_REACH - WALL_X, CEILING, 0.6))
                  for side in (-1, 1)]
    builder.wall('Walls', boxes)
