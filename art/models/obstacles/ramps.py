"""Obstacles/SceneryRamp, SceneryRamp2 and SpringPlatform: what throws the rider up.

A ramp's collider is its ridden surface on the ramp layer; its lip stands well over 0.6 above the
road behind it, or the wheels would not find the gap that launches the rider.
"""
from math import atan2, cos, degrees, hypot, pi, sin

from kit import colliders
from kit.mesh import Mesh
from kit.outline import circle
from kit.palette import gloss, glow, mix

from . import parts

DECK, MARKS = '12BFB8', 'FFD83A'
THICKNESS = 0.06
RAMPS = {            # name -> (length, lip height)
    'SceneryRamp': (4.0, 0.9),
    'SceneryRamp2': (6.0, 1.3),
}
SPRING_SIZE = (1.3, 0.25, 1.2)


def _chevrons(m, a, b, width, colour):
    """Chevrons up a sloped stretch from (z, y) `a` to `b`, pointing the way the rider goes."""
    run, rise = b[0] - a[0], b[1] - a[1]
    length = hypot(run, rise)
    tilt = degrees(atan2(rise, run))
    count = max(1, int(length / 0.85))
    with m.unshaded():
        for i in range(count):
            t = (i + 0.5) / count
            at = (0, a[1] + rise * t + parts.LIFT, a[0] + run * t)
            with m.at(at, rx=90 - tilt):
                m.poly(parts.chevron(width * 0.62, 0.16, 90, 0, -0.25), 0.0, glow(colour, 0.9))


def ramp_deck(m, steps, width, deck=DECK, marks=MARKS):
    """A deck over `steps` ((z, height) pairs from the road up): chevrons on the slopes, panelled
    sides down to the road and a striped upright at the lip."""
    half = width / 2
    side = mix(deck, '2A1B52', 0.35)
    for a, b in zip(steps, steps[1:]):
        top = [(-half, a[1], a[0]), (half, a[1], a[0]), (half, b[1], b[0]), (-half, b[1], b[0])]
        m.add(top, [(0, 1, 2, 3)], deck, facing=(0, 1, 0))
        for s in (-1, 1):
            wall = [(s * half, 0, a[0]), (s * half, 0, b[0]), (s * half, b[1], b[0]), (s * half, a[1], a[0])]
            m.add(wall, [(0, 1, 2, 3)], side, facing=(s, 0, 0))
            edge = [(s * (half + 0.01), a[1] - 0.07, a[0]), (s * (half + 0.01), b[1] - 0.07, b[0]),
                    (s * (half + 0.01), b[1], b[0]), (s * (half + 0.01), a[1], a[0])]
            m.add(edge, [(0, 1, 2, 3)], 'white', facing=(s, 0, 0))
        if b[1] > a[1]:
            _chevrons(m, a, b, width, marks)
    z, lip = steps[-1]
    m.add([(-half, 0, z), (half, 0, z), (half, lip, z), (-half, lip, z)], [(0, 1, 2, 3)],
          side, facing=(0, 0, 1))


def ramp(length, lip):
    m = Mesh()
    steps = [(-length / 2, 0.0), (length / 2, lip)]
    ramp_deck(m, steps, 1.3)
    colliders.profile('Ramp', (-0.65, 0.65), steps, tag='Ramp')
    colliders.describe(animation='HIT_JUMP', hit_sound='HIT_WOOD')
    parts.finish(m)


def _coil(m, x, z, height, radius=0.1, turns=2):
    path = [(x + radius * cos(2 * pi * t / 6), 0.04 + height * t / (6 * turns), z + radius * sin(2 * pi * t / 6))
            for t in range(6 * turns + 1)]
    m.tube(path, 0.022, gloss('steel'), 3)


def spring_platform():
    width, height, depth = SPRING_SIZE
    m = Mesh()
    m.box((0, 0.025, 0), (width, 0.05, depth), '2B2748', 0.02)
    for x in (-0.4, 0.4):
        for z in (-0.35, 0.35):
            _coil(m, x, z, height - 0.11)
    m.box((0, height - 0.04, 0), (width, 0.08, depth), gloss('FF3D7A'), 0.03)
    with m.unshaded(), m.at((0, height + parts.LIFT, 0), rx=90):
        m.poly(circle(0.42, 14), 0.0, 'white')
        for dy in (-0.16, 0.1):
            m.poly(parts.chevron(0.5, 0.14, 90, 0, dy), -parts.LIFT, glow('FF3D7A'))
    colliders.box('Spring', (-width / 2, 0, -depth / 2), (width / 2, height, depth / 2), colliders.SPRING,
                  tag='Spring')
    parts.finish(m)
