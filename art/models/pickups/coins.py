"""Pickups/Coin and Pickups/EventCoin1 to 5: the coin, and the tokens of the timed events.

A coin stands on edge round its centre and spins about y, so both faces carry the bolt. Event coins
do not spin: they face the rider (-z). Each stays within 230 triangles.
"""
from math import cos, pi, sin

from kit.bake import Occlusion
from kit.export import to_object
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import bolt, circle, star
from kit.palette import gloss, glow

RADIUS, THICKNESS = 0.28, 0.07
SIDES = 16
GOLD, GOLD_DARK = 'FFC61A', 'F08A00'


def _heart(size):
    return [(size * 16 * sin(t) ** 3 / 17, size * (13 * cos(t) - 5 * cos(2 * t) - 2 * cos(3 * t) - cos(4 * t)) / 17)
            for t in [2 * pi * i / 14 for i in range(14)]]


def _snowflake(size):
    return [(size * (1.0 if i % 2 == 0 else 0.36) * sin(pi * i / 6), size * (1.0 if i % 2 == 0 else 0.36) * cos(pi * i / 6))
            for i in range(12)]


def _diamond(size):
    return [(0, size), (size * 0.75, size * 0.25), (0, -size), (-size * 0.75, size * 0.25)]


def _moon(size):
    outer = [(size * cos(a), size * sin(a)) for a in [pi * (0.3 + 1.4 * i / 8) for i in range(9)]]
    inner = [(size * 0.35 + size * 0.7 * cos(a), size * 0.1 + size * 0.7 * sin(a))
             for a in [pi * (1.55 - 1.1 * i / 8) for i in range(9)]]
    return outer + inner


EVENTS = {   # event coin -> (face, rim, emblem)
    'EventCoin1': ('FF3D7A', 'FFD8E8', lambda: star(0.15, inner=0.45)),
    'EventCoin2': ('F5302E', 'FFC2C2', lambda: _heart(0.16)),
    'EventCoin3': ('6DBBF7', 'FFFDF6', lambda: _snowflake(0.16)),
    'EventCoin4': ('7A52E0', 'D9C8FF', lambda: _moon(0.14)),
    'EventCoin5': ('12BFB8', 'C8FFF6', lambda: _diamond(0.16)),
}


def coin(face, rim, emblem, both_faces=True):
    m = Mesh()
    half = THICKNESS / 2
    profile = [(0, -half), (RADIUS * 0.8, -half), (RADIUS, -half * 0.6), (RADIUS, half * 0.6),
               (RADIUS * 0.8, half), (0, half)]
    shade = lambda i, j: gloss(rim) if 1 <= j <= 3 else gloss(face)
    m.lathe((0, 0, 0), profile, SIDES, None, face_colour=shade, rx=90)
    with m.unshaded():
        for yaw in ((0, 180) if both_faces else (0,)):
            with m.at((0, 0, 0), ry=yaw):
                m.poly(circle(RADIUS * 0.7, SIDES), -half - 0.004, gloss(rim, 0.95))
                m.poly(circle(RADIUS * 0.62, SIDES), -half - 0.006, gloss(face))
                m.poly(emblem(), -half - 0.01, glow('FFFDF6'))
    to_object(m, 'Coin', Occlusion(0.1, 0.3, ground=False), rim=0.8)


def build():
    members = {'Coin': lambda: coin(GOLD, GOLD_DARK, lambda: bolt(0.14))}
    members.update({name: (lambda f=face, r=rim, e=emblem: coin(f, r, e, both_faces=False))
                    for name, (face, rim, emblem) in EVENTS.items()})
    build_family(members, 'Coin')
