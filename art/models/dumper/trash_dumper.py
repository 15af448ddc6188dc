"""Obstacles/TrashDumper and the trash it throws (TrashBag, TrashCan, TrashBox).

The dumper is a bin lorry driving away from the rider: the rider sees its back, so the hopper with its
hazard stripes, the lamps and the crew's step carry the detail; the cab at the front shows only its
roof over the body. It is dodged, so its box stands taller than any jump.

The trash is thrown at five to seven and a half times its size and turned a quarter over on x: it is
drawn small and lying along z, so that it stands up when it lands.
"""
from kit import colliders
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import circle, rounded_rect
from kit.palette import gloss, glow, rgba

from ..obstacles import parts

BODY = '3FB34F'
CAB = 'FFFDF6'
SIZE = (1.4, 2.0, 4.4)             # width, height, length
TRASH_SIZE = 0.07                  # an item before it is thrown; thrown it is 0.35 to 0.5


def _hopper(m, width, back):
    """The open mouth at the back, ringed with hazard stripes, with a lamp at each top corner."""
    m.box((0, 1.05, back + 0.25), (width, 1.5, 0.5), gloss(BODY), 0.08, 2)
    with m.unshaded(), m.at((0, 0.3, back - parts.LIFT)):
        parts.stripes(m, width - 0.1, 0.22, 0.0, parts.HAZARD, 0.2)
        m.poly(rounded_rect(width - 0.4, 0.7, 0.12, 3, 0, 0.95), 0.0, rgba('2A1B52'))
        m.poly(rounded_rect(width - 0.55, 0.18, 0.05, 2, 0, 0.72), -parts.LIFT, rgba('5B4A8A'))
    for s in (-1, 1):
        parts.lamp(m, (s * (width / 2 - 0.12), 1.72, back - 0.02), 'FF9A1A', 0.07)
        with m.unshaded(), m.at((s * (width / 2 - 0.2), 0.62, back - parts.LIFT)):
            m.poly(rounded_rect(0.2, 0.12, 0.03, 2), 0.0, glow('FF2A1A'))
    m.box((0, 0.32, back - 0.12), (width - 0.3, 0.06, 0.26), 'steel', 0.02)


def _body(m, width, length):
    m.box((0, 1.05, -0.2), (width, 1.6, length - 1.4), gloss(BODY), 0.12, 2)
    with m.unshaded():
        for s in (-1, 1):
            with m.at((s * (width / 2 + parts.LIFT), 1.1, -0.2), ry=-90 * s):
                m.poly(rounded_rect(length - 2.0, 0.5, 0.1, 2), 0.0, 'FFFDF6')
                m.text('CLEAN CITY', (0, -0.05, -parts.LIFT), 0.22, gloss(BODY))
    m.box((0, 1.9, -0.2), (width - 0.2, 0.12, length - 1.6), gloss('2F8A3E'), 0.05)


def _cab(m, width, front):
    m.box((0, 0.95, front - 0.6), (width, 1.5, 1.1), gloss(CAB), 0.12, 2)
    m.box((0, 1.78, front - 0.7), (width - 0.4, 0.14, 0.5), glow('FF9A1A'), 0.04)
    with m.unshaded(), m.at((0, 1.2, front - 0.05 + parts.LIFT), ry=180):
        m.poly(rounded_rect(width - 0.25, 0.45, 0.08, 2), 0.0, gloss('2F55B0'))


def dumper():
    width, height, length = SIZE
    m = Mesh()
    back, front = -length / 2, length / 2
    _body(m, width, length)
    _hopper(m, width, back)
    _cab(m, width, front)
    m.box((0, 0.28, 0), (width - 0.1, 0.16, length - 0.2), rgba('2B2748'), 0.03)
    for z in (-1.3, -0.5, 1.5):
        for s in (-1, 1):
            parts.wheel(m, s * (width / 2 - 0.12), z, 0.3, 0.2)
    colliders.box('Collider', (-width / 2, 0, back), (width / 2, height, front), colliders.OBSTACLE)
    colliders.describe(animation='HIT_LARGE', hit_sound='HIT_BUS')
    parts.finish(m)


def bag():
    m = Mesh()
    s = TRASH_SIZE
    m.ball((0, 0, 0), (s * 0.55, s * 0.5, s * 0.6), gloss('2B2748'), 10, 5)
    m.ball((0, 0, s * 0.62), (s * 0.14, s * 0.14, s * 0.2), gloss('2B2748'), 6, 3)
    m.tube([(-s * 0.12, 0, s * 0.78), (0, s * 0.05, s * 0.7), (s * 0.12, 0, s * 0.78)], s * 0.04, 'FFC61A', 4)
    parts.finish(m)


def can():
    m = Mesh()
    s = TRASH_SIZE
    profile = [(s * 0.3, 0), (s * 0.34, s * 0.05), (s * 0.34, s * 0.95), (s * 0.3, s)]
    m.lathe((0, 0, 0), profile, 10, gloss('F5302E'), rx=90)
    with m.unshaded(), m.at((0, 0, -parts.LIFT)):
        m.poly(circle(s * 0.26, 10), 0.0, 'steel')
    m.box((0, s * 0.345, s * 0.5), (s * 0.4, s * 0.01, s * 0.5), 'FFFDF6')
    parts.finish(m)


def box():
    m = Mesh()
    s = TRASH_SIZE
    m.box((0, 0, 0), (s * 0.9, s * 0.6, s * 0.8), 'D9A066', s * 0.04)
    m.box((0, s * 0.305, 0), (s * 0.2, s * 0.01, s * 0.82), 'B8834C')
    parts.finish(m)


def build():
    build_family({'TrashDumper': dumper, 'TrashBag': bag, 'TrashCan': can, 'TrashBox': box}, 'TrashDumper')
