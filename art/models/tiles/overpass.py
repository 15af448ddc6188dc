"""A brick arcade that carries a lane of houses across the street at the end of a tile.

The camera ducks under it for the tile's last 30 %; lanes the tile's kind leaves open are arches, the others
are walled up and kill. The deck's top is ground, for a rider that springs onto it.
"""
from math import cos, pi, sin

from kit.palette import glow, mix, rgba

from . import builder
from .builder import LANE_HALF, LANES

FACE = 29.0              # its front, just past where the camera starts to duck (0.7 of the tile)
BACK = 37.0              # the camera is out from under it soon after the rider leaves the tile
SOFFIT, TOP = 2.35, 3.4
PARAPET = 4.1
REACH = 5.0              # it runs into the house fronts
KERB_OUTER = 2.85


def blocked_spans(open_lanes):
    """x spans walled up, neighbours merged; an outer lane's wall runs to the kerb."""
    spans = []
    for lane in LANES:
        if lane in open_lanes:
            continue
        x0 = -KERB_OUTER if lane == LANES[0] else lane - LANE_HALF
        x1 = KERB_OUTER if lane == LANES[-1] else lane + LANE_HALF
        if spans and abs(spans[-1][1] - x0) < 1e-6:
            spans[-1] = (spans[-1][0], x1)
        else:
            spans.append((x0, x1))
    return spans


def openings(open_lanes):
    """x spans left open under the deck: between the abutments, minus the walls."""
    edges = [-KERB_OUTER] + [x for s in blocked_spans(open_lanes) for x in s] + [KERB_OUTER]
    spans = [(a, b) for a, b in zip(edges[::2], edges[1::2]) if b - a > 1e-6]
    return spans


def brick(p):
    """Courses of brick read as horizontal bands."""
    return rgba('brick', 1.0 if int(p[1] / 0.3) % 2 else 0.9)


def spandrel(x0, x1, spring, crown, top, steps=7):
    """The face over an opening: flat on top, its lower edge a shallow arch."""
    curve = [(x0 + (x1 - x0) * (1 - cos(pi * i / steps)) / 2, spring + (crown - spring) * sin(pi * i / steps))
             for i in range(steps + 1)]
    return [(x1, top), (x0, top)] + curve


def front(m, open_lanes):
    """The face towards the camera: brick with arched openings, a cream string course and trim."""
    solid = [(-REACH, -KERB_OUTER)] + blocked_spans(open_lanes) + [(KERB_OUTER, REACH)]
    with m.at((0, 0, FACE)):
        for x0, x1 in solid:
            m.poly([(x0, 0.0), (x1, 0.0), (x1, TOP), (x0, TOP)], 0.0, brick)
        for x0, x1 in openings(open_lanes):
            m.poly(spandrel(x0, x1, SOFFIT - 0.45, SOFFIT, TOP), 0.0, brick)
            m.poly(spandrel(x0 - 0.12, x1 + 0.12, SOFFIT - 0.55, SOFFIT + 0.12, SOFFIT + 0.3), -0.03, 'cream')
    m.box((0, TOP - 0.1, FACE - 0.05), (2 * REACH, 0.2, 0.3), 'cream')
    m.box((0, PARAPET - 0.06, FACE + 0.15), (2 * REACH, 0.12, 0.42), 'cream')


def body(m, open_lanes):
    """Walls between the openings, the soffit over them and the parapet on top."""
    solid = [(-REACH, -KERB_OUTER)] + blocked_spans(open_lanes) + [(KERB_OUTER, REACH)]
    for x0, x1 in solid:
        y0 = 0.14 if abs(x0) >= KERB_OUTER - 1e-6 or abs(x1) >= KERB_OUTER - 1e-6 else 0.0
        m.box(((x0 + x1) / 2, (y0 + SOFFIT) / 2, (FACE + BACK) / 2), (x1 - x0, SOFFIT - y0, BACK - FACE), brick)
    m.box((0, (SOFFIT + TOP) / 2, (FACE + BACK) / 2), (2 * REACH, TOP - SOFFIT, BACK - FACE), 'brick')
    for z in (FACE + 0.1, BACK - 0.1):
        m.box((0, (TOP + PARAPET) / 2, z), (2 * REACH, PARAPET - TOP, 0.2), rgba('brick', 0.95))
    m.floor([-REACH, REACH], [FACE, BACK], TOP, rgba('pave', 0.9))


def no_entry(m, x0, x1):
    """Red and white chevrons on a walled lane, plain to see from afar."""
    width = x1 - x0
    with m.at(((x0 + x1) / 2, 0, FACE - 0.04)):
        m.rect(0, 1.2, width - 0.2, 1.9, 0.0, 'white')
        count = max(2, round(width / 0.7))
        for k in range(count):
            u = -width / 2 + 0.1 + (k + 0.5) * (width - 0.2) / count
            m.poly([(u - 0.16, 0.45), (u + 0.06, 0.45), (u + 0.24, 1.2), (u + 0.06, 1.95), (u - 0.16, 1.95),
                    (u + 0.02, 1.2)], -0.01, 'red')
        m.rect(0, 2.15, 0.9, 0.32, -0.01, glow('gold'))


def lanterns(m):
    for x in (-REACH + 0.6, REACH - 0.6):
        m.box((x, PARAPET + 0.25, FACE + 0.15), (0.3, 0.5, 0.3), 'navy', 0.03)
        m.ball((x, PARAPET + 0.65, FACE + 0.15), 0.2, glow('lamp'), 6, 3)


def windows(m):
    """A row of little windows along the arcade's face above the openings."""
    with m.at((0, 0, FACE - 0.01)):
        for x in (-3.6, -1.8, 0.0, 1.8, 3.6):
            m.rect(x, (SOFFIT + TOP) / 2 + 0.05, 0.7, 0.5, 0.0, mix('glass_dark', 'glass_light', 0.5))


def build_arcade(m, open_lanes):
    front(m, open_lanes)
    body(m, open_lanes)
    windows(m)
    lanterns(m)
    for x0, x1 in blocked_spans(open_lanes):
        no_entry(m, x0, x1)


def colliders(open_lanes):
    builder.road()
    builder.road('Deck', FACE, BACK, -REACH, REACH, TOP)
    boxes = [(((x0 + x1) / 2, SOFFIT / 2, (FACE + BACK) / 2), (x1 - x0, SOFFIT, BACK - FACE))
             for x0, x1 in blocked_spans(open_lanes)]
    boxes += [((side * (KERB_OUTER + REACH) / 2, SOFFIT / 2, (FACE + BACK) / 2), (REACH - KERB_OUTER, SOFFIT, BACK - FACE))
              for side in (-1, 1)]
    builder.wall('Piers', boxes)

