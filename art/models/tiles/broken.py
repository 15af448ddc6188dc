"""A bridge deck over the sea with part of it fallen in: the rider must jump the gap or keep to a lane
that still stands. The sea lies far below; the rider is caught by water just under the road."""
import random

from kit.geom import span
from kit.palette import rgba
from models.street.road import HALF_WIDTH, PAVEMENT_OUTER

from . import builder, sea
from .builder import LANE_HALF, LENGTH, ROAD_REACH

GAP = (16.0, 25.0)        # 9 long: a jump clears it at any speed, a rider that rides in sinks
KERB_SIDE = HALF_WIDTH


def broken_span(lanes):
    """The x span that has fallen: the named lanes, out to the deck's edge for an outer lane."""
    lo, hi = min(lanes), max(lanes)
    x0 = -ROAD_REACH if lo < -1 else lo - LANE_HALF
    x1 = ROAD_REACH if hi > 1 else hi + LANE_HALF
    return x0, x1


def standing(lanes):
    """The x spans of road that still cross the gap."""
    x0, x1 = broken_span(lanes)
    return [(a, b) for a, b in ((-ROAD_REACH, x0), (x1, ROAD_REACH)) if b - a > 1e-6]


def deck_pieces(m, lanes):
    """The deck before and after the gap, and the strips of it that still cross."""
    sea.deck(m, 0.0, GAP[0], lamps=((8.0, 'teal'),))
    sea.deck(m, GAP[1], LENGTH, lamps=((32.0, 'violet'),))
    for a, b in standing(lanes):
        road = (max(a, -HALF_WIDTH), min(b, HALF_WIDTH))
        sea.deck(m, GAP[0], GAP[1], lamps=(), lanes=road)
        for x in (a, b):
            if abs(x) < ROAD_REACH:
                edge(m, x, GAP[0], GAP[1], 1 if x == a else -1)


def edge(m, x, z0, z1, facing):
    """The raw side of a strip of deck left standing, with rebar poking out."""
    m.grid(span(z0, z1, 4), (0.0, sea.FASCIA), lambda z, y: (x, y, z), rgba('cream', 0.75), facing=(-facing, 0, 0))


def jagged(m, z, x0, x1, facing):
    """A broken deck end across x0..x1: its torn face and rebar; `facing` -1 looks back at the camera."""
    xs = span(x0, x1, max(2, round((x1 - x0) / 0.8)))
    bite = [z + facing * random.uniform(0.0, 0.7) for _ in xs]
    m.grid(range(len(xs)), (0.0, 1.0), lambda k, t: (xs[k], 0.005 + sea.FASCIA * t,
                                                   bite[k] + facing * 0.15 * t), None,
           lambda i, j: rgba('A393B8', 0.75 if i % 2 else 0.9), facing=(0, 0, facing))
    m.add([(xs[k], 0.006, bite[k]) for k in range(len(xs))] + [(xs[k], 0.006, z - facing * 0.05) for k in
                                                              reversed(range(len(xs)))],
          [list(range(2 * len(xs)))], rgba('road', 0.75), facing=(0, 1, 0))
    for k in range(1, len(xs) - 1, 2):
        m.tube([(xs[k], -0.25, bite[k]), (xs[k] + random.uniform(-0.2, 0.2), -0.1, bite[k] + facing * 0.6)],
               0.025, 'B0603A', 3)


def warning_signs(m):
    """Red and white boards on the railings before the break."""
    for side in (-1, 1):
        with m.at((side * (sea.RAIL - 0.1), 1.1, GAP[0] - 3.0), ry=-90 * side):
            m.rect(0, 0, 1.4, 0.7, 0.0, 'white')
            for k in range(4):
                u = -0.55 + k * 0.36
                m.poly([(u, -0.3), (u + 0.16, -0.3), (u + 0.36, 0.3), (u + 0.2, 0.3)], -0.01, 'red')


def hazard_paint(m, lanes, z=11.0, depth=1.6):
    """Red and white bars across the lanes that fall away, painted a few metres before the break."""
    x0, x1 = broken_span(lanes)
    x0, x1 = max(x0, -HALF_WIDTH), min(x1, HALF_WIDTH)
    count = max(2, round((x1 - x0) / 0.5))
    with m.unshaded():
        for k in range(count):
            u = x0 + k * (x1 - x0) / count
            colour = 'red' if k % 2 == 0 else 'white'
            m.add([(u, 0.009, z), (u + (x1 - x0) / count, 0.009, z), (u + (x1 - x0) / count + 0.3, 0.009, z + depth),
                   (u + 0.3, 0.009, z + depth)], [(0, 1, 2, 3)], colour, facing=(0, 1, 0))


def gap_view(m, lanes):
    """What shows through the gap: the sea with a broken slab in it and a pier."""
    sea.water(m)
    x0, x1 = broken_span(lanes)
    mid = (max(x0, -4.0) + min(x1, 4.0)) / 2
    m.box((mid, sea.WATER + 0.35, (GAP[0] + GAP[1]) / 2), (min(x1, 4.0) - max(x0, -4.0), 0.7, 3.5), rgba('cream', 0.8),
          0.1, rx=12, rz=-6)
    # piers stand clear of the gap, so the water shows through it under the far deck
    sea.pier(m, GAP[0] - 6.0)
    sea.pier(m, GAP[1] + 8.0)


def broken_bridge(m, lanes):
    deck_pieces(m, lanes)
    x0, x1 = broken_span(lanes)
    road0, road1 = max(x0, -PAVEMENT_OUTER), min(x1, PAVEMENT_OUTER)
    jagged(m, GAP[0], road0, road1, 1)
    jagged(m, GAP[1], road0, road1, -1)
    warning_signs(m)
    hazard_paint(m, lanes)
    gap_view(m, lanes)


def colliders(lanes):
    x0, x1 = broken_span(lanes)
    builder.road('Road', 0.0, GAP[0])
    builder.road('RoadBeyond', GAP[1], LENGTH)
    for k, (a, b) in enumerate(standing(lanes)):
        builder.road(f'RoadAcross{k}', GAP[0], GAP[1], a, b)
    builder.water('Water', x0, x1, GAP[0], GAP[1])
