"""Obstacles/SceneryTaxi and SceneryTrafficCalming...: a cab and the islands that narrow the road.

All are dodged, so their boxes stand 1.6 and more; the cab is chunky enough to fill its box, its roof
sign at the top. The side islands reach out to the kerb on their own side (left, or right for the
mirrored one), so they sit in an outer lane.
"""
from kit import colliders
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import circle, rounded_rect
from kit.palette import gloss, glow, mix, rgba

from . import parts

TAXI = 'FFC61A'
TAXI_SIZE = (1.3, 1.6, 2.8)
ISLAND = 'FFF3E0'


def taxi():
    width, height, length = TAXI_SIZE
    m = Mesh()
    m.box((0, 0.52, 0), (width, 0.6, length), gloss(TAXI), 0.1, 2)
    m.box((0, 1.06, -0.1), (width - 0.14, 0.5, length - 0.9), gloss(TAXI), 0.1, 2)
    with m.unshaded():
        for s in (-1, 1):
            with m.at((s * (width / 2 - 0.07 + parts.LIFT), 1.06, -0.1), ry=-90 * s):
                m.poly(rounded_rect(length - 1.1, 0.36, 0.06, 2), 0.0, gloss('2F55B0'))
                m.rect(0, 0, 0.06, 0.36, -parts.LIFT, gloss(TAXI))
            with m.at((s * (width / 2 + parts.LIFT), 0.56, 0), ry=-90 * s):
                for x in (-0.6, -0.35, -0.1, 0.15, 0.4, 0.65):
                    m.rect(x, 0, 0.12, 0.12, 0.0, rgba('2A1B52') if round(x * 20) % 2 else 'FFFDF6')
        with m.at((0, 0, -length / 2 - parts.LIFT)):
            m.poly(rounded_rect(width - 0.3, 0.34, 0.06, 2, 0, 1.07), 0.0, gloss('2F55B0'))
            for s in (-1, 1):
                m.poly(rounded_rect(0.22, 0.14, 0.04, 2, s * 0.45, 0.62), 0.0, glow('FF2A1A'))
            m.rect(0, 0.5, 0.4, 0.12, 0.0, 'FFFDF6')
    m.box((0, 0.3, -length / 2 - 0.03), (width + 0.04, 0.14, 0.1), rgba('2B2748'), 0.03)
    m.box((0, 1.47, -0.15), (0.7, 0.22, 0.34), 'FFFDF6', 0.04)
    with m.unshaded():
        parts.both_ways(m, (0, 1.47, -0.15), lambda: m.text('TAXI', (0, 0, -0.18), 0.15, rgba('2A1B52')))
    for z in (-0.85, 0.85):
        for s in (-1, 1):
            parts.wheel(m, s * (width / 2 - 0.1), z, 0.22, 0.14)
    colliders.box('Collider', (-width / 2, 0, -length / 2), (width / 2, height, length / 2), colliders.OBSTACLE)
    colliders.describe(animation='HIT_LARGE', hit_sound='HIT_BUS')
    parts.finish(m)


def _keep_sign(m, x, z, height=1.3):
    """A keep-clear sign on a post: a blue disc with a white arrow down to the side."""
    parts.post(m, x, z, height, 0.035, 'steel')
    parts.disc_sign(m, (x, height + 0.18, z - 0.05), 0.2, parts.DUCK_BLUE, parts.arrow(0.26, 0.2, 0.11, -135))


def _island(m, x0, x1, z0, z1):
    m.box(((x0 + x1) / 2, 0.08, (z0 + z1) / 2), (x1 - x0, 0.16, z1 - z0), ISLAND, 0.04)
    m.floor([x0 + 0.1, x1 - 0.1], [z0 + 0.1, z1 - 0.1], 0.165, 'A6E844')
    with m.unshaded(), m.at(((x0 + x1) / 2, 0.0, z0 - parts.LIFT)):
        parts.stripes(m, x1 - x0, 0.12, 0.0, parts.HAZARD, 0.18)


def _planter(m, x, z):
    m.box((x, 0.35, z), (0.9, 0.4, 0.9), 'F08A00', 0.05)
    m.ball((x, 0.72, z), (0.44, 0.38, 0.44), mix('leaf_dark', 'leaf_light', 0.4), 8, 4)
    with m.unshaded():
        for dx, dz, colour in ((-0.2, -0.3, 'pink'), (0.18, -0.32, 'FFD83A'), (0.0, -0.38, 'FFFDF6')):
            with m.at((x + dx, 0.8, z + dz)):
                m.poly(circle(0.07, 5), 0.0, colour)


def calming_mid():
    """A refuge island in the lane: kerbed, planted, with a bollard and sign at each end."""
    m = Mesh()
    _island(m, -0.65, 0.65, -1.5, 1.5)
    for z in (-1.2, 1.2):
        _keep_sign(m, 0, z)
    _planter(m, 0, 0.1)
    colliders.box('Collider', (-0.65, 0, -1.5), (0.65, 1.7, 1.5), colliders.OBSTACLE)
    colliders.describe(animation='HIT_LARGE', hit_sound='HIT_SIGN')
    parts.finish(m)


def calming_side(side):
    """A build-out from the kerb on `side` (-1 left, 1 right) over the lane: planters and a sign."""
    m = Mesh()
    _island(m, -0.65 if side > 0 else -1.05, 1.05 if side > 0 else 0.65, -2.0, 2.0)
    _keep_sign(m, -side * 0.35, -1.7)
    for z in (-0.6, 0.8):
        _planter(m, side * 0.1, z)
    colliders.box('Collider', (-0.65, 0, -2.0), (0.65, 1.7, 2.0), colliders.OBSTACLE)
    colliders.describe(animation='HIT_LARGE', hit_sound='HIT_SIGN')
    parts.finish(m)


def build():
    build_family({'SceneryTaxi': taxi, 'SceneryTrafficCalmingMid': calming_mid,
                  'SceneryTrafficCalmingSide': lambda: calming_side(-1),
                  'SceneryTrafficCalmingSideMirror': lambda: calming_side(1)}, 'SceneryTaxi')
