"""Powerups/Magnet, ScoreMultiplier, DoubleJump, MysteryBox, ChristmasPresent, MonthlyCollectable.

Each floats at the rider's middle over a lit ring on the road, so that it reads as something to ride
through, and faces the rider (-z). The origin is on the road.
"""
from math import cos, pi, sin

from kit.bake import Occlusion
from kit.export import to_object
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import bolt, circle, star
from kit.palette import gloss, glow

FLOAT = 0.6
LIFT = 0.006


def _ring(m, colour):
    with m.unshaded(), m.at((0, 0.012, 0), rx=90):
        ring = circle(0.5, 16)
        inner = circle(0.4, 16)
        for i in range(16):
            j = (i + 1) % 16
            m.poly([ring[i], ring[j], inner[j], inner[i]], 0.0, glow(colour, 0.8))


def _finish(m, colour):
    _ring(m, colour)
    to_object(m, 'Model', Occlusion(0.15, 0.4, ground=False), rim=0.8)


def magnet():
    m = Mesh()
    arc = [(0.22 * cos(a), FLOAT + 0.05 - 0.22 * sin(a), 0) for a in [pi * i / 8 for i in range(9)]]
    m.tube(arc, 0.09, gloss('F5302E'), 8)
    for end in (arc[0], arc[-1]):
        m.lathe((end[0], end[1], 0), [(0.095, 0), (0.095, 0.14), (0, 0.14)], 8, gloss('FFFDF6'))
    _finish(m, 'F5302E')


def score_multiplier():
    m = Mesh()
    with m.at((0, FLOAT, 0)):
        m.poly(star(0.3, inner=0.55), 0.0, gloss('FFC61A'), 0.08, gloss('F08A00'))
        m.text('x2', (0, -0.01, -0.01), 0.2, glow('FF3D7A'))
    _finish(m, 'FFC61A')


def double_jump():
    """A little jetpack: two tanks, a strap plate, a flame under each."""
    m = Mesh()
    for s in (-1, 1):
        m.lathe((s * 0.12, FLOAT - 0.2, 0), [(0.07, 0), (0.1, 0.05), (0.1, 0.34), (0.05, 0.42), (0, 0.44)], 8,
                gloss('1F6BFF'))
        m.lathe((s * 0.12, FLOAT - 0.34, 0), [(0, 0), (0.07, 0.14)], 6, glow('FF9A1A'))
    m.box((0, FLOAT, 0.06), (0.3, 0.3, 0.06), gloss('FFD83A'), 0.02)
    _finish(m, '1F6BFF')


def mystery_box():
    m = Mesh()
    m.box((0, FLOAT, 0), (0.5, 0.5, 0.5), gloss('7A52E0'), 0.05)
    with m.unshaded():
        for yaw in (0, 90, 180, 270):
            with m.at((0, FLOAT, 0), ry=yaw):
                m.text('?', (0, 0, -0.256), 0.32, glow('FFD83A'))
    _finish(m, '7A52E0')


def christmas_present():
    m = Mesh()
    m.box((0, FLOAT - 0.04, 0), (0.46, 0.42, 0.46), gloss('F5302E'), 0.03)
    for size in ((0.48, 0.44, 0.1), (0.1, 0.44, 0.48)):
        m.box((0, FLOAT - 0.04, 0), size, gloss('FFD83A'), 0.01)
    for s in (-1, 1):
        m.ball((s * 0.09, FLOAT + 0.24, 0), (0.1, 0.06, 0.05), gloss('FFD83A'), 6, 3, rz=-25 * s)
    _finish(m, '2FBF71')


def monthly_collectable():
    """A trophy cup on a base: the month's collectable."""
    m = Mesh()
    m.lathe((0, FLOAT - 0.32, 0), [(0.16, 0), (0.16, 0.08), (0.05, 0.1), (0.04, 0.26), (0.2, 0.36), (0.22, 0.58),
                                   (0.2, 0.6), (0, 0.5)], 10, gloss('FFC61A'))
    for s in (-1, 1):
        m.tube([(s * 0.2, FLOAT + 0.2, 0), (s * 0.3, FLOAT + 0.14, 0), (s * 0.2, FLOAT + 0.06, 0)], 0.025,
               gloss('F08A00'), 4)
    with m.unshaded(), m.at((0, FLOAT + 0.12, -0.215)):
        m.poly(bolt(0.07), 0.0, glow('FF3D7A'))
    _finish(m, 'FF3D7A')


def build():
    build_family({'Magnet': magnet, 'ScoreMultiplier': score_multiplier, 'DoubleJump': double_jump,
                  'MysteryBox': mystery_box, 'ChristmasPresent': christmas_present,
                  'MonthlyCollectable': monthly_collectable}, 'Magnet')
