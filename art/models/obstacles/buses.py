"""Obstacles/SceneryBus...: the buses, one family over colour and length.

A bus faces +z, so the rider sees its back: that is where its detail goes. It is 1.3 wide and 1.7
high, and its flat roof is ridden, so nothing stands on it. Longer buses are sections joined by
bellows; the safe bus carries its own ramp up to the roof.
"""
from functools import partial

from kit import colliders
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import bolt, rounded_rect
from kit.palette import gloss, glow, mix, rgba

from . import parts
from .ramps import ramp_deck

WIDTH, HEIGHT = 1.3, 1.7
FLOOR = 0.22               # the body's underside; the wheels fill the gap
SECTION, TRAILER, MINI = 6.4, 4.6, 4.2
BELLOWS = 0.5
WHEEL = 0.24
COLOURS = {'': '2FBF71', 'Blue': '1F6BFF', 'Red': 'F5302E', 'Yellow': 'FFC61A'}
KINDS = {                   # name -> section lengths from the nose backwards
    'SceneryBus{}': (SECTION,),
    'SceneryBusBendy{}': (SECTION, TRAILER),
    'SceneryBusBendyDouble{}': (SECTION,) * 2,
    'SceneryBusBendyTriple{}': (SECTION,) * 3,
    'SceneryBusBendyQuad{}': (SECTION,) * 4,
    'SceneryBusBendyFive{}': (SECTION,) * 5,
    'ScenerySafeBus{}': (SECTION,),
}
SAFE_RAMP = 5.0             # how far the safe bus's ramp reaches behind it
RAMP_TOP = HEIGHT + 0.02    # the ramp ends lying on the roof


def _side_windows(m, colour, z0, z1, nose):
    """Both sides: the belt line, a band of glass broken by pillars, and the doors on the right."""
    length = z1 - z0
    panes = max(2, round(length / 1.3))
    for s in (-1, 1):
        with m.at((s * (WIDTH / 2 + parts.LIFT), 0, (z0 + z1) / 2), ry=-90 * s), m.unshaded():
            m.rect(0, 0.9, length - 0.3, 0.07, 0.0, 'white')
            m.rect(0, 1.22, length - 0.4, 0.5, 0.0, gloss('2F55B0'))
            for i in range(1, panes):
                m.rect(-length / 2 + 0.2 + i * (length - 0.4) / panes, 1.22, 0.07, 0.5, -parts.LIFT, colour)
            m.rect(0, 1.44, length - 0.4, 0.06, -parts.LIFT, glow('9BE6FF', 0.8))
            if s > 0 and nose:
                m.rect(s * (length / 2 - 0.9), 0.86, 0.55, 1.1, -2 * parts.LIFT, gloss('2F55B0', 0.9))


def _section(m, colour, z0, z1, nose):
    m.box((0, (FLOOR + HEIGHT) / 2, (z0 + z1) / 2), (WIDTH, HEIGHT - FLOOR, z1 - z0), colour, 0.07)
    with m.unshaded():
        m.floor([-WIDTH / 2 + 0.12, WIDTH / 2 - 0.12], [z0 + 0.3, z1 - 0.3], HEIGHT + parts.LIFT,
                mix(colour, 'white', 0.45))
    _side_windows(m, colour, z0, z1, nose)
    axles = (z1 - 1.1, z0 + 1.2) if nose else (z0 + 1.1,)
    for z in axles:
        for s in (-1, 1):
            parts.wheel(m, s * (WIDTH / 2 - 0.12), z, WHEEL, 0.16)


def _bellows(m, z):
    m.box((0, (FLOOR + HEIGHT) / 2 - 0.04, z), (WIDTH - 0.14, HEIGHT - FLOOR - 0.1, BELLOWS + 0.1), '2B2748')
    m.box((0, (FLOOR + HEIGHT) / 2 - 0.04, z), (WIDTH - 0.1, HEIGHT - FLOOR - 0.14, 0.06), '4A4470')


def _back(m, colour, z, number):
    """The face the rider rides at: rear window, lamps, route number, bumper."""
    with m.at((0, 0, z - parts.LIFT)), m.unshaded():
        m.poly(rounded_rect(WIDTH - 0.24, 0.52, 0.08, 2, 0, 1.2), 0.0, gloss('2F55B0'))
        m.rect(-0.28, 1.3, 0.18, 0.2, -parts.LIFT, glow('9BE6FF', 0.7))
        m.poly(rounded_rect(0.7, 0.2, 0.04, 2, 0, 1.57), -parts.LIFT, rgba('2A1B52'))
        m.text(number, (0, 1.57, -2 * parts.LIFT), 0.13, glow('FFB31A'))
        m.poly(bolt(0.13, 0, 0.68), 0.0, 'white')
        m.rect(0, 0.42, 0.42, 0.13, 0.0, 'white')
        for s in (-1, 1):
            m.poly(rounded_rect(0.16, 0.34, 0.05, 2, s * (WIDTH / 2 - 0.16), 0.64), 0.0, glow('FF2A1A'))
            m.rect(s * (WIDTH / 2 - 0.16), 0.4, 0.14, 0.1, 0.0, glow('FF9A1A'))
    m.box((0, 0.3, z - 0.05), (WIDTH + 0.04, 0.16, 0.12), rgba('2B2748'), 0.03)


def _nose(m, z):
    with m.at((0, 0, z + parts.LIFT), ry=180), m.unshaded():
        m.rect(0, 1.15, WIDTH - 0.2, 0.7, 0.0, gloss('2F55B0'))
        for s in (-1, 1):
            m.rect(s * 0.45, 0.5, 0.2, 0.12, 0.0, glow('lamp'))


def _safe_ramp(m, z_back):
    """A yellow ramp from the road up onto the roof, and its collider."""
    steps = [(z_back - SAFE_RAMP, 0.0), (z_back - 0.7, RAMP_TOP), (z_back + 0.3, RAMP_TOP)]
    ramp_deck(m, steps, WIDTH - 0.1)
    return steps


def bus(colour, sections, safe=False, number='42'):
    m = Mesh()
    total = sum(sections) + BELLOWS * (len(sections) - 1)
    z = total / 2
    for i, length in enumerate(sections):
        if i:
            _bellows(m, z - BELLOWS / 2)
            z -= BELLOWS
        _section(m, colour, z - length, z, nose=i == 0)
        z -= length
    _back(m, colour, -total / 2, number)
    _nose(m, total / 2)
    steps = _safe_ramp(m, -total / 2) if safe else None
    colliders.box('Collider', (-WIDTH / 2, 0, -total / 2), (WIDTH / 2, HEIGHT, total / 2), colliders.OBSTACLE)
    if steps:
        colliders.profile('Ramp', (-WIDTH / 2, WIDTH / 2), steps, tag='Ramp')
    colliders.describe(animation='HIT_LARGE', hit_sound='HIT_BUS')
    parts.finish(m)


def minibus():
    bus('FF8A3D', (MINI,), number='7')


def members(suffix):
    colour = COLOURS[suffix]
    out = {name.format(suffix): partial(bus, colour, lengths, name.startswith('ScenerySafe'))
           for name, lengths in KINDS.items()}
    if not suffix:
        out['SceneryBusMini'] = minibus
    return out


def build_colour(suffix):
    family = members(suffix)
    build_family(family, next(iter(family)))


def build():
    build_colour('')
