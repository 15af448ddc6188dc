"""The city's bridge over the sea: the street's deck carried on piers, with railings, lamps and towers."""
from math import pi, sin

from kit.geom import span
from kit.palette import gloss, glow, mix, rgba
from models.street import props
from models.street.road import PAVEMENT_OUTER, PAVEMENT_TOP, kerb, markings, pavement, road_surface

from .builder import LENGTH

WATER = -3.0            # low enough that a gap reads as a fall, high enough to show through it
FASCIA = -1.1           # the deck's edge beam reaches down to here
RAIL = 5.2
DECK_EDGE = PAVEMENT_OUTER


def water(m, z0=0.0, z1=LENGTH, reach=90.0):
    """Glossy sea with lighter swells running across it, every 5 m so tiles join."""
    zs = span(z0, z1, max(1, round((z1 - z0) / 2.5)))
    xs = [-reach, -30, -14, -7, 0, 7, 14, 30, reach]
    m.floor(xs, zs, WATER, lambda p: gloss(mix('1C9FD8', '37C5E8', 0.5 + 0.5 * sin(p[2] * pi / 5 + p[0] * 0.2))))


def fascia(m, side, z0=0.0, z1=LENGTH):
    """The deck's outer face, a cream band over a painted beam."""
    for top, bottom, colour in ((PAVEMENT_TOP, -0.25, 'cream'), (-0.25, FASCIA, 'teal')):
        m.grid(span(z0, z1, max(1, round((z1 - z0) / 4))), (top, bottom),
               lambda z, y: (side * DECK_EDGE, y, z), colour, facing=(side, 0, 0))


def railing(m, side, z0=0.0, z1=LENGTH, step=2.0):
    x = side * RAIL
    for z in span(z0, z1, max(1, round((z1 - z0) / step)))[:-1]:
        m.box((x, PAVEMENT_TOP + 0.45, z + 0.1), (0.1, 0.9, 0.1), 'white')
        m.box((x, PAVEMENT_TOP + 0.5, z + step / 2 + 0.1), (0.04, 0.7, 0.04), 'white')
    m.box((x, PAVEMENT_TOP + 0.92, (z0 + z1) / 2), (0.16, 0.08, z1 - z0), gloss('white'))
    m.box((x, PAVEMENT_TOP + 0.35, (z0 + z1) / 2), (0.06, 0.05, z1 - z0), 'teal')


def pier(m, z, width=9.0):
    """A pier under the deck, widening into the water."""
    m.box((0, (FASCIA + WATER) / 2, z), (width, FASCIA - WATER, 1.6), 'cream', 0.1)
    m.box((0, WATER + 0.3, z), (width + 1.0, 0.8, 2.4), rgba('cream', 0.8), 0.1)


def deck(m, z0=0.0, z1=LENGTH, lamps=((10.0, 'teal'), (30.0, 'violet')), lanes=(-2.5, 2.5)):
    """The street's road, kerbs and pavements, edged and railed for the sea; `lanes` narrows the road."""
    road_surface(m, z0, z1, *lanes)
    markings(m, z0=z0, z1=z1, lines=[x for x in (-0.75, 0.75) if lanes[0] < x < lanes[1]],
             edges=[x for x in (-2.28, 2.28) if lanes[0] < x < lanes[1]])
    for side in (-1, 1):
        if side * lanes[(side + 1) // 2] >= 2.5 - 1e-6:
            kerb(m, side, z0, z1)
            pavement(m, side, z0, z1)
            fascia(m, side, z0, z1)
            railing(m, side, z0, z1)
    for z, banner in lamps:
        if z0 < z < z1:
            for side in (-1, 1):
                props.lamp(m, side * 4.9, z, side, banner)


def tower(m, z, height=13.0):
    """A pair of pylons outside the railings joined by a beam overhead, their cables swooping to the deck."""
    for side in (-1, 1):
        x = side * 6.1
        m.box((x, (FASCIA + height) / 2, z), (0.9, height - FASCIA, 1.1), 'coral', 0.08)
        m.box((x, height + 0.25, z), (1.2, 0.5, 1.4), 'cream', 0.08)
        m.box((x, 0.9, z), (1.3, 1.5, 1.5), 'cream', 0.08)
        for direction in (-1, 1):
            sag = lambda t: (x, height - 0.5 - (height - 1.6) * t - 1.6 * t * (1 - t), z + direction * 17 * t)
            m.tube([sag(t) for t in span(0, 1, 8)], 0.07, 'white', 4)
    m.box((0, height - 1.0, z), (12.2, 0.8, 0.8), 'coral', 0.08)
    m.box((0, height - 2.4, z), (12.2, 0.3, 0.6), 'cream', 0.05)
    with m.at((0, height - 1.0, z - 0.42)):
        m.text('SEA BRIDGE', (0, 0, 0), 0.5, glow('white'), width=6.0)


def quay(m, z, sea_ahead=True, side_reach=40.0):
    """Where the land stops: a stone wall down to the sea beside the deck, bollards along its edge."""
    toward = 1 if sea_ahead else -1
    for side in (-1, 1):
        x0, x1 = sorted((side * DECK_EDGE, side * side_reach))
        m.grid(span(x0, x1, 8), (PAVEMENT_TOP, WATER), lambda x, y: (x, y, z), rgba('cream', 0.85), facing=(0, 0, toward))
        m.floor(span(x0, x1, 8), sorted((z, z - toward * 2.0)), PAVEMENT_TOP - 0.01, 'pave')
        for bx in span(x0 + 1, x1 - 1, 6):
            m.lathe((bx, PAVEMENT_TOP, z - toward * 0.6), [(0.2, 0), (0.2, 0.5), (0.26, 0.55), (0, 0.65)], 6, 'navy')


def land(m, z0, z1, reach=40.0):
    """Ground behind the houses where the tile's city meets its quay."""
    for side in (-1, 1):
        xs = span(*sorted((side * DECK_EDGE, side * reach)), 8)
        m.floor(xs, [z0, z1], PAVEMENT_TOP - 0.01, mix('pave', 'leaf_light', 0.3))
