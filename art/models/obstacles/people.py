"""Obstacles/SceneryAmericanFootballer...: people and mascots in the road.

Standing ones are dodged (boxes taller than any jump); the coffee mascot that has fallen flat and the
giant banana skin lie under 0.6 and are jumped.
"""
from math import cos, pi, sin

from kit import colliders
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import bolt, circle
from kit.palette import gloss, glow, rgba

from . import parts

SKIN = 'FFBE8E'
SQUASH = 0.6          # the fallen cup is pressed flat to stay under a jump's 0.6
DEAD_CUP_X = 0.48     # one end of the fallen cup; the other reaches to -0.66


def _face(m, centre, radius, happy=True):
    """Eyes and a mouth on the -z side of a round head or costume."""
    x, y, z = centre
    with m.unshaded():
        for s in (-1, 1):
            with m.at((x + s * radius * 0.35, y + radius * 0.15, z - radius * 0.93)):
                m.poly(circle(radius * 0.17, 8), 0.0, 'FFFDF6')
                m.poly(circle(radius * 0.09, 6, 0, -radius * 0.02), -parts.LIFT, rgba('2A1B52'))
        with m.at((x, y - radius * 0.3, z - radius * 0.92)):
            arc = [(radius * 0.3 * cos(a), -radius * 0.16 * sin(a)) for a in [pi * i / 6 for i in range(7)]]
            m.poly(arc if happy else [(p[0], -p[1] - radius * 0.1) for p in arc], 0.0, rgba('7A1638'))


def _legs(m, spread, hip, colour='2F3A96', shoe='FFFDF6'):
    for s in (-1, 1):
        m.tube([(s * spread, hip, 0), (s * spread * 1.1, 0.08, 0)], 0.09, colour, 6)
        m.box((s * spread * 1.1, 0.06, -0.05), (0.16, 0.12, 0.28), shoe, 0.04)


def _arm(m, shoulder, hand, colour, radius=0.07):
    m.tube([shoulder, hand], radius, colour, 5)
    m.ball(hand, radius * 1.25, SKIN, 6, 3)


def _stand_box(width, height, depth=0.6):
    colliders.box('Collider', (-width / 2, 0, -depth / 2), (width / 2, height, depth / 2), colliders.OBSTACLE)


def footballer():
    m = Mesh()
    _legs(m, 0.14, 0.72, 'FFFDF6', '2A1B52')
    m.ball((0, 1.02, 0), (0.36, 0.36, 0.28), gloss('F5302E'), 10, 5)
    m.box((0, 1.3, 0), (0.8, 0.16, 0.42), gloss('F5302E'), 0.07)
    with m.unshaded(), m.at((0, 1.05, 0.28 + parts.LIFT), ry=180):
        m.text('88', (0, 0, 0), 0.26, 'FFFDF6')
    m.ball((0, 1.58, 0), (0.23, 0.24, 0.24), gloss('1F6BFF'), 10, 5)
    m.tube([(-0.16, 1.47, -0.2), (0, 1.43, -0.25), (0.16, 1.47, -0.2)], 0.02, 'FFFDF6', 3)
    _face(m, (0, 1.55, 0.02), 0.2)
    for s in (-1, 1):
        _arm(m, (s * 0.38, 1.28, 0), (s * 0.55, 0.85, -0.15), 'F5302E', 0.08)
    m.ball((0.6, 0.9, -0.2), (0.16, 0.1, 0.1), 'wood', 8, 4, ry=30)
    _stand_box(1.2, 1.82)
    colliders.describe(animation='HIT_MOVING', hit_sound='DEFAULT')
    parts.finish(m)


def burger():
    m = Mesh()
    _legs(m, 0.15, 0.5, '2F3A96', 'F5302E')
    layers = [(0.55, 0.44, 0.12, 'E8A04A'), (0.72, 0.5, 0.1, '7A3B1E'), (0.82, 0.52, 0.05, 'FFC61A'),
              (0.88, 0.52, 0.05, '6FD43C'), (1.25, 0.48, 0.36, 'F0A848')]
    for y, r, h, colour in layers:
        m.lathe((0, y - h / 2, 0), [(r * 0.92, 0), (r, h * 0.3), (r, h * 0.7), (r * 0.92, h)], 12, colour)
    m.ball((0, 1.43, 0), (0.48, 0.3, 0.48), gloss('F0A848'), 12, 4)
    with m.unshaded():
        for a in range(6):
            with m.at((0.3 * cos(a), 1.6 + 0.06 * sin(a * 2), -0.3 * sin(a) - 0.2), rx=-40):
                m.poly(circle(0.035, 5, 0, 0, 0.018), 0.0, 'FFF0D2')
    _face(m, (0, 1.2, 0.02), 0.48)
    for s in (-1, 1):
        _arm(m, (s * 0.48, 1.0, 0), (s * 0.72, 1.35 if s > 0 else 0.7, -0.1), 'FFFDF6')
    _stand_box(1.3, 1.75)
    colliders.describe(animation='HIT_LARGE', hit_sound='DEFAULT')
    parts.finish(m)


def _cup(m, happy=True):
    """The coffee mascot: a tapered cup with a lid, a sleeve, a bolt and a face, its base at the origin."""
    m.lathe((0, 0, 0), [(0.34, 0), (0.4, 0.55), (0.44, 1.0), (0.46, 1.05), (0.4, 1.12), (0.0, 1.14)], 12,
            None, face_colour=lambda i, j: 'FFFDF6' if j < 3 else gloss('5B3A8E'))
    m.lathe((0, 0.32, 0), [(0.375, 0), (0.395, 0.3)], 12, 'B9744A')
    _face(m, (0, 0.72, 0), 0.42, happy=happy)
    with m.unshaded(), m.at((0, 0.47, -0.395)):
        m.poly(bolt(0.1), 0.0, 'FFD83A')


def coffee_waving():
    m = Mesh()
    _legs(m, 0.14, 0.5, '2A1B52', 'FFD83A')
    with m.at((0, 0.45, 0)):
        _cup(m)
    _arm(m, (-0.4, 1.05, 0), (-0.6, 0.65, -0.1), 'FFFDF6')
    _arm(m, (0.4, 1.1, 0), (0.7, 1.6, -0.1), 'FFFDF6')
    _stand_box(1.3, 1.75)
    colliders.describe(animation='HIT_LARGE', hit_sound='DEFAULT')
    parts.finish(m)


def coffee_dead():
    """The coffee mascot knocked flat across the lane and squashed under a jump's height, its legs
    splayed to the right and its dizzy face to the rider, in a puddle of its coffee."""
    m = Mesh()
    with m.at(scale=(1, SQUASH, 1)), m.at((DEAD_CUP_X, 0.46, 0), rz=90):
        _cup(m, happy=False)
    for s in (-1, 1):
        m.tube([(0.5, 0.16, s * 0.14), (0.82, 0.1, s * 0.26)], 0.08, '2A1B52', 5)
        m.box((0.88, 0.08, s * 0.3), (0.22, 0.12, 0.16), 'FFD83A', 0.04)
    with m.unshaded(), m.at((0, 0.004, 0), rx=90):
        m.poly(circle(0.95, 14, -0.1, 0.1, 0.7), 0.0, rgba('7A4424', 0.6))
    colliders.box('Collider', (-0.8, 0, -0.6), (1.0, 0.55, 0.6), colliders.OBSTACLE)
    colliders.describe(animation='HIT_JUMP', hit_sound='DEFAULT')
    parts.finish(m)


def banana():
    """A giant banana skin flat on the road, its four flaps splayed out: jumped, or slipped on."""
    m = Mesh()
    m.ball((0, 0.22, 0), (0.2, 0.2, 0.28), gloss('FFD83A'), 8, 4)
    m.ball((0, 0.42, 0.05), (0.05, 0.06, 0.05), '7A5A2A', 5, 2)
    for k in range(4):
        a = pi / 4 + k * pi / 2
        tip = (0.62 * cos(a), 0.04, 0.62 * sin(a))
        m.tube([(0.1 * cos(a), 0.2, 0.1 * sin(a)), (0.4 * cos(a), 0.12, 0.4 * sin(a)), tip],
               [0.12, 0.1, 0.02], gloss('FFD83A'), 6)
    colliders.box('Collider', (-0.6, 0, -0.6), (0.6, 0.45, 0.6), colliders.OBSTACLE)
    colliders.describe(animation='HIT_BANANA', hit_sound='DEFAULT')
    parts.finish(m)


def trex():
    """Someone in a blow-up dinosaur suit: a big green head, tiny arms, a tail on the road."""
    m = Mesh()
    green = gloss('4FC448')
    for s in (-1, 1):
        m.tube([(s * 0.2, 0.8, 0), (s * 0.24, 0.1, -0.05)], 0.14, green, 6)
        m.box((s * 0.24, 0.06, -0.12), (0.24, 0.12, 0.34), 'FFFDF6', 0.04)
    m.ball((0, 1.1, 0.05), (0.45, 0.55, 0.42), green, 10, 5)
    m.ball((0, 1.14, -0.3), (0.28, 0.4, 0.12), gloss('C8F07A'), 8, 4)
    m.tube([(0, 0.9, 0.35), (0, 0.5, 0.9), (0, 0.12, 1.4)], [0.3, 0.18, 0.02], green, 6)
    m.ball((0, 1.82, -0.12), (0.36, 0.3, 0.44), green, 10, 5)
    with m.unshaded():
        for s in (-1, 1):
            m.tube([(s * 0.16, 1.5, -0.34), (s * 0.3, 1.35, -0.42)], 0.05, green, 4)
        with m.at((0, 1.72, -0.555)):
            m.poly([(-0.2, 0.02), (0.2, 0.02), (0.15, -0.04), (-0.15, -0.04)], 0.0, 'FFFDF6')
    _face(m, (0, 1.9, -0.15), 0.36)
    _stand_box(1.2, 2.15, 0.9)
    colliders.describe(animation='HIT_LARGE', hit_sound='DEFAULT')
    parts.finish(m)


def fat_man():
    m = Mesh()
    _legs(m, 0.2, 0.6, '2F3A96', '2B2748')
    m.ball((0, 0.95, 0), (0.52, 0.5, 0.45), 'FF8A73', 12, 6)
    with m.unshaded():
        m.ball((0, 0.95, 0), (0.525, 0.2, 0.455), 'FFFDF6', 12, 3)
    m.ball((0, 1.55, 0), (0.22, 0.23, 0.22), SKIN, 10, 5)
    m.ball((0, 1.7, 0.02), (0.24, 0.12, 0.24), gloss('12BFB8'), 10, 3)
    _face(m, (0, 1.53, 0.0), 0.21)
    for s in (-1, 1):
        _arm(m, (s * 0.45, 1.2, 0), (s * 0.62, 0.78, -0.1), 'FF8A73', 0.09)
    m.box((0.62, 0.7, -0.15), (0.12, 0.24, 0.12), glow('FFD83A'), 0.02)
    _stand_box(1.3, 1.8)
    colliders.describe(animation='HIT_LARGE', hit_sound='DEFAULT')
    parts.finish(m)


def build():
    build_family({'SceneryAmericanFootballer': footballer, 'SceneryBanana': banana, 'SceneryBurger': burger,
                  'SceneryCoffeDead': coffee_dead, 'SceneryCoffeeWaving': coffee_waving, 'SceneryTrex': trex,
                  'SceneryFatMan': fat_man}, 'SceneryAmericanFootballer')
