"""The gate between the city and the park: the street's asphalt meets the boardwalk under a welcome arch."""
from math import cos, pi, sin

from kit.geom import span
from kit.outline import rounded_rect
from kit.palette import gloss, glow, rgba
from models.street import props
from models.street.road import kerb, markings, patches, pavement, road_surface

from . import park

PILLAR_X = 3.7
ARCH_SPRING, ARCH_CROWN = 5.2, 7.0
SIGN = 'SUNNY BAY'


def pillar(m, x, z):
    m.box((x, 2.7, z), (0.9, 5.4, 0.9), 'coral', 0.08)
    for y, colour in ((0.4, 'cream'), (2.7, 'white'), (5.3, 'cream')):
        m.box((x, y, z), (1.1, 0.28, 1.1), colour, 0.05)
    m.ball((x, 5.85, z), 0.38, gloss('gold'), 8, 4)


def arch(m, z):
    """Two pillars, a striped arch between them and the park's name on a board."""
    for side in (-1, 1):
        pillar(m, side * PILLAR_X, z)
    path = [(PILLAR_X * cos(pi * t), ARCH_SPRING + (ARCH_CROWN - ARCH_SPRING) * sin(pi * t), z) for t in span(0, 1, 10)]
    m.tube(path, 0.22, None, 6, lambda i, j: 'teal' if j % 2 else 'white')
    board = (0, ARCH_CROWN - 0.9, z - 0.3)
    with m.at(board):
        m.poly(rounded_rect(4.6, 1.1, 0.3, 3), 0.0, 'white', 0.12)
        m.poly(rounded_rect(4.4, 0.9, 0.25, 3), -0.02, 'pink')
        m.text(SIGN, (0, 0, -0.05), 0.55, glow('white'), width=4.0)
    props.bunting(m, (-PILLAR_X, 5.0, z - 0.1), (PILLAR_X, 5.0, z - 0.1), 0.5, 13)


def city_ground(m, z0, z1):
    road_surface(m, z0, z1)
    markings(m, z0=z0, z1=z1)
    patches(m, round(18 * (z1 - z0) / 40), z0, z1)
    for side in (-1, 1):
        kerb(m, side, z0, z1)
        pavement(m, side, z0, z1)


def threshold(m, z):
    """A strip of paving across the road where the asphalt gives way to planks."""
    m.floor([-2.76, 2.76], [z - 0.4, z + 0.4], 0.01, None, lambda i, j: rgba('cream', 0.95))
    m.floor([-PILLAR_X - 0.6, -2.76], [z - 0.6, z + 0.6], 0.145, 'cream')
    m.floor([2.76, PILLAR_X + 0.6], [z - 0.6, z + 0.6], 0.145, 'cream')


def park_side(m, z0, z1):
    park.walk(m, z0, z1)
    park.shore(m, z0, z1)
