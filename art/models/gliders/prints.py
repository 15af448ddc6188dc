"""Sail prints, in the sail's plan: x across (the right wing is +x), z along the keel towards the nose.

The wing runs from the nose at z = NOSE out to the tips at x = +-SPAN and back to the keel's end; a
print is cut to whichever wing it falls on, so one drawn across the keel lands on both.
"""
import random
from math import cos, pi, sin

from kit.drawings import band, heart
from kit.flat import moved, ribbon
from kit.outline import circle, star

from .glider import NOSE, SPAN, SWEEP, TAIL

TIP_Z = NOSE - SWEEP
TAIL_Z = NOSE - SWEEP - TAIL


def leading_edges(width, colour, layer=0):
    """A band along each wing's leading edge, from the nose out to the tip."""
    out = []
    for s in (-1, 1):
        inward = (0.0, -width)
        out.append(([(0, NOSE + 0.1), (s * (SPAN + 0.1), TIP_Z - 0.05), (s * (SPAN + 0.1), TIP_Z - 0.05 + inward[1] * 2),
                     (0, NOSE + inward[1])], colour, layer))
    return out


def trailing_edges(width, colour, layer=0):
    """A band along each wing's trailing edge, from the tip back to the keel's end."""
    return [([(s * (SPAN + 0.1), TIP_Z - 0.08), (0, TAIL_Z - 0.08), (0, TAIL_Z + width), (s * (SPAN - 0.3), TIP_Z + width * 0.6)],
             colour, layer) for s in (-1, 1)]


def twin(outline, x, z, colour, layer=0, size=1.0, angle=0.0):
    """The same shape on both wings, mirrored across the keel."""
    return [(moved(outline, s * x, z, size, s * angle, mirror=s < 0), colour, layer) for s in (-1, 1)]


def scatter(shape, count, colour, seed, layer=0, size=(0.08, 0.14)):
    """`count` copies of `shape(size)` strewn over both wings (the same pattern on each, mirrored)."""
    pick = random.Random(seed)
    out = []
    for _ in range(count):
        u, v = pick.random(), pick.random()
        if u + v > 1:
            u, v = 1 - u, 1 - v
        x = u * SPAN * 0.9 + 0.08
        z = NOSE * (1 - u - v) + TIP_Z * u + TAIL_Z * v
        out += twin(shape(pick.uniform(*size)), x, z, colour, layer, angle=pick.uniform(-40, 40))
    return out


def blob(size):
    """A spot with a wobbly edge."""
    return [(size * (1 + 0.18 * sin(3 * a + 1)) * cos(a), size * (1 + 0.15 * cos(2 * a)) * sin(a))
            for a in [2 * pi * i / 7 for i in range(7)]]


def chevrons(colours, step, width, start, layer=0):
    """Bands parallel to the trailing edge, one after another towards the nose."""
    out = []
    for k, colour in enumerate(colours):
        z = start + k * step
        for s in (-1, 1):
            out.append(([(0, z), (s * 2.2, z + 0.75), (s * 2.2, z + 0.75 + width), (0, z + width)], colour, layer))
    return out


def plaid(colour, spacing, width, angle, layer=0):
    """Long stripes across the whole sail at `angle` degrees from the keel."""
    out = []
    for k in range(-8, 9):
        line = moved([(-0.0, -3.0), (0.0, 3.0)], k * spacing, 0.35, angle=angle)
        out += [(q, colour, layer) for q in ribbon(line, width)]
    return out


def roundel(z, radii, colours, layer=0, count=10):
    """Rings about the keel, outermost first."""
    return [(circle(r, count, 0, z), c, layer + k) for k, (r, c) in enumerate(zip(radii, colours))]


def shuriken(size):
    return star(size, 0, 0, 4, 0.32)


def sparkle(size):
    return star(size, 0, 0, 4, 0.22)


def spiky(size):
    return star(size, 0, 0, 5, 0.45)


def hearts(size):
    return heart(size * 2)


def banana(size):
    return band(size * 0.7, size, 200, 340, 5)


def bolt_band(colour, z, layer=0):
    """A zigzag of lightning across the whole span."""
    points = [(-2.0, z - 0.5), (-1.2, z - 0.05), (-0.9, z - 0.3), (0.0, z + 0.2), (0.9, z - 0.3), (1.2, z - 0.05),
              (2.0, z - 0.5)]
    return [(q, colour, layer) for q in ribbon(points, 0.14)]
