"""Street furniture and planting for the pavements."""
import random
from math import cos, degrees, sin

from mathutils import Vector

from kit.geom import span
from kit.outline import bolt, circle
from kit.palette import gloss, glow, gradient, mix

BUNTING = ('pink', 'gold', 'teal', 'white', 'lilac')


def tree(m, x, y, z, scale=1.0, low='leaf_dark', high='leaf_light'):
    with m.at((x, y, z), ry=random.uniform(0, 360), scale=scale):
        m.tube([(0, 0, 0), (0.03, 0.4, 0), (-0.05, 1.2, 0), (0, 2, 0)], [0.19, 0.11, 0.09, 0.08], 'wood', 5)
        crowns = (((0, 2.65, 0), 0.74), ((0.5, 2.1, 0.1), 0.56), ((-0.35, 2.1, 0.42), 0.54),
                  ((-0.25, 2.15, -0.48), 0.56))
        for c, r in crowns:
            # light from above: the colour follows the height within the whole crown
            m.ball(c, (r, r * 0.9, r), lambda p, c=c, r=r: mix(low, high, (c[1] + p[1] * r - 1.7) / 1.5), 7, 4)


def planted_tree(m, x, z, blossom=False, y=0.14):
    colours = ('blossom', 'blossom_light') if blossom else ('leaf_dark', 'leaf_light')
    tree(m, x, y, z, random.uniform(0.68, 0.74), *colours)
    m.box((x, y + 0.1, z), (0.75, 0.24, 0.75), 'brick', 0.05)


def bush(m, x, y, z, radius, flowers=None):
    m.ball((x, y + radius * 0.45, z), (radius, radius * 0.8, radius), gradient('leaf_dark', 'leaf_light', -0.6, 1.1),
           7, 4, ry=random.uniform(0, 90))
    if not flowers:
        return
    with m.unshaded():
        for _ in range(5):
            a, e = random.uniform(1.8, 4.5), random.uniform(0.2, 1.1)
            at = (x + radius * sin(a) * cos(e), y + radius * 0.45 + radius * 0.8 * sin(e), z + radius * cos(a) * cos(e))
            with m.at(at, ry=degrees(a) + 180, rx=degrees(e)):
                m.poly(circle(0.075, 5), 0.0, flowers)


def planter(m, x, z, flowers='pink'):
    m.box((x, 0.3, z), (0.55, 0.34, 1.1), 'white', 0.05)
    bush(m, x, 0.4, z - 0.2, 0.34, flowers)
    bush(m, x, 0.4, z + 0.3, 0.3)


def lamp(m, x, z, side, banner):
    """A street lamp leaning over the road (`side` is the pavement's sign), its banner facing the camera."""
    m.lathe((x, 0.14, z), [(0.15, 0), (0.12, 0.45), (0.055, 0.6), (0.045, 3.2)], 6, gloss('navy'))
    reach = -side
    m.tube([(x, 3.3, z), (x + reach * 0.1, 3.7, z), (x + reach * 0.42, 3.85, z), (x + reach * 0.7, 3.68, z)],
           0.04, 'navy', 4)
    m.lathe((x + reach * 0.7, 3.42, z), [(0.25, 0), (0.17, 0.18), (0, 0.3)], 7, gloss('navy'))
    m.ball((x + reach * 0.7, 3.38, z), 0.16, glow('lamp'), 6, 3)
    with m.at((x + reach * 0.3, 2.55, z - 0.06)):
        m.poly([(-0.21, 0.42), (-0.21, -0.42), (0, -0.28), (0.21, -0.42), (0.21, 0.42)], 0.0, banner)
        m.poly(bolt(0.22, 0, 0.08), -0.015, 'white')


def hydrant(m, x, z):
    m.lathe((x, 0.14, z), [(0.16, 0), (0.11, 0.08), (0.11, 0.38), (0.16, 0.42), (0.1, 0.53), (0, 0.6)], 7, gloss('red'))
    m.box((x, 0.42, z), (0.34, 0.08, 0.08), gloss('red'), 0.03)


def bunting(m, left, right, sag, count):
    """A line of pennants across the street, hung between two points."""
    a, b = Vector(left), Vector(right)
    at = lambda t: a.lerp(b, t) - Vector((0, sag * 4 * t * (1 - t), 0))
    with m.unshaded():
        m.tube([at(t) for t in span(0, 1, 8)], 0.014, 'navy', 3)
        for i in range(count):
            p, q = at((i + 0.12) / count), at((i + 0.88) / count)
            tip = (p + q) / 2 - Vector((0, 0.42, 0))
            m.add([p, q, tip], [(0, 1, 2)], BUNTING[i % len(BUNTING)], facing=(0, 0, -1))
