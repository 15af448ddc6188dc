"""Obstacles/Pedestrian1 to Pedestrian3 and PedestrianShadow: walkers on the pavement side of a lane.

They walk towards the rider, so their faces point -z; they are dodged, so their boxes stand above any
jump. Each has its own build and clothes, so that a row of them reads as a crowd, not a copy. The
shadow is a soft dark disc laid just over the road.
"""
from math import cos, pi, sin

from kit import colliders
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import circle
from kit.palette import gloss, rgba

from ..obstacles import parts

SKINS = ('FFBE8E', 'C98A5E', '8A5A3C')


def _face(m, centre, radius):
    x, y, z = centre
    with m.unshaded():
        for s in (-1, 1):
            with m.at((x + s * radius * 0.35, y + radius * 0.15, z - radius * 0.93)):
                m.poly(circle(radius * 0.17, 8), 0.0, 'FFFDF6')
                m.poly(circle(radius * 0.09, 6, 0, -radius * 0.02), -parts.LIFT, rgba('2A1B52'))
        with m.at((x, y - radius * 0.32, z - radius * 0.92)):
            arc = [(radius * 0.28 * cos(a), -radius * 0.14 * sin(a)) for a in [pi * i / 6 for i in range(7)]]
            m.poly(arc, 0.0, rgba('7A1638'))


def _walker(skin, top, trousers, shoes, hair, height=1.0, width=1.0, bag=None):
    """A mid-stride walker: one leg forward, the other arm forward; `height` and `width` set the build."""
    m = Mesh()
    hip = 0.78 * height
    for s, stride in ((-1, -0.16), (1, 0.14)):
        m.tube([(s * 0.12 * width, hip, 0), (s * 0.13 * width, hip * 0.5, stride * 0.5),
                (s * 0.13 * width, 0.1, stride)], 0.085 * width, trousers, 6)
        m.box((s * 0.13 * width, 0.06, stride - 0.06), (0.15, 0.12, 0.28), shoes, 0.04)
    shoulders = hip + 0.52 * height
    m.ball((0, (hip + shoulders) / 2, 0), (0.26 * width, 0.34 * height, 0.19 * width), gloss(top), 10, 5)
    m.box((0, shoulders - 0.04, 0), (0.56 * width, 0.14, 0.3 * width), gloss(top), 0.06)
    for s, swing in ((-1, 0.16), (1, -0.14)):
        hand = (s * 0.31 * width, hip - 0.04, -swing)
        m.tube([(s * 0.3 * width, shoulders - 0.05, 0), hand], 0.065, top, 5)
        m.ball(hand, 0.075, skin, 6, 3)
    head = (0, shoulders + 0.3, 0)
    m.ball(head, (0.27, 0.29, 0.27), skin, 10, 5)
    m.ball((head[0], head[1] + 0.13, head[2] + 0.04), (0.285, 0.2, 0.285), hair, 10, 4)
    _face(m, (head[0], head[1] - 0.03, head[2] - 0.01), 0.26)
    if bag:
        m.box((0.42 * width, hip - 0.12, 0.1), (0.1, 0.3, 0.34), gloss(bag), 0.04)
    colliders.box('Collider', (-0.45 * width, 0, -0.3), (0.45 * width, shoulders + 0.6, 0.3), colliders.OBSTACLE)
    colliders.describe(animation='HIT_MOVING', hit_sound='DEFAULT')
    parts.finish(m)


def commuter():
    _walker(SKINS[0], '1F6BFF', '2B2748', 'FFFDF6', '6B3A1E', bag='F5302E')


def jogger():
    _walker(SKINS[1], 'FF5FA2', '12BFB8', 'FFC61A', '2A1B52', height=0.95, width=0.9)


def big_fellow():
    _walker(SKINS[2], 'FFC61A', '2F3A96', '2B2748', '1A1230', height=1.05, width=1.2, bag='3FB34F')


def shadow():
    m = Mesh()
    with m.at((0, 0, 0), rx=90):
        m.poly(circle(0.42, 14), 0.0, rgba('2A1B52', 0.6))
    parts.finish(m)


def build():
    build_family({'Pedestrian1': commuter, 'Pedestrian2': jogger, 'Pedestrian3': big_fellow,
                  'PedestrianShadow': shadow}, 'Pedestrian1')
