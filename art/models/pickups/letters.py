"""Letters/A to Letters/Z: the daily word's letter, a thick capital on a lit badge, facing the rider.

Like the power-ups it floats at the rider's middle; the origin is on the road.
"""
from functools import partial

from kit.bake import Occlusion
from kit.export import to_object
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import circle
from kit.palette import gloss, glow

from .powerups import FLOAT

BADGE, RIM, INK = 'FF3D7A', 'FFFDF6', 'FFFDF6'
LETTERS = tuple(chr(c) for c in range(ord('A'), ord('Z') + 1))


def letter(char):
    m = Mesh()
    with m.at((0, FLOAT, 0)):
        m.poly(circle(0.34, 20), 0.0, gloss(RIM), 0.06)
        m.poly(circle(0.3, 20), -0.004, gloss(BADGE))
        m.text(char, (0, 0, -0.03), 0.36, glow(INK), width=0.42)
        with m.at((0, 0, 0.06), ry=180):
            m.poly(circle(0.3, 20), -0.004, gloss(BADGE))
            m.text(char, (0, 0, -0.02), 0.36, glow(INK), width=0.42)
    to_object(m, 'Model', Occlusion(0.1, 0.3, ground=False), rim=0.8)


def build():
    build_family({char: partial(letter, char) for char in LETTERS}, 'A')
