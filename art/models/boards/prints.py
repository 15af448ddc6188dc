"""Prints: flat drawings laid on a deck's top or bottom, cut to the deck's flat part.

A design returns a list of decals, (outline in plan, colour, layer); layers stack upwards so that the
parts of a drawing never fight over one depth. The top is what the selection screen shows and the chase
camera sees round the rider's feet (the tail most); the bottom shows in the air.
"""
from dataclasses import dataclass

from kit.drawings import band, crown as crown_outline, flame, heart, paw, pixels, skull as skull_outline, teardrop
from kit.drawings import wave, zigzag
from kit.flat import clip, moved, ribbon
from kit.outline import bolt, circle, rounded_rect, star
from kit.palette import glow

from .deck import FLAT, LIFT, TOP

LAYER = 0.0015


@dataclass
class Print:
    decals: list
    side: int = TOP
    cut: bool = True             # keep inside the deck's flat part

    def __call__(self, m, deck):
        region = _flat_plan(deck) if self.cut else None
        for outline, colour, layer in self.decals:
            if self.side != TOP:
                outline = moved(outline, mirror=True)     # drawn as seen from below
            shape = clip(outline, region) if region else outline
            if shape:
                deck.print_on(m, shape, colour, self.side, LIFT + LAYER * layer)


@dataclass
class Words:
    """Letters in the screens' font lying on the top at `z`, reading from the tail."""
    text: str
    z: float
    height: float
    colour: object
    layer: int = 1

    def __call__(self, m, deck):
        lift = LIFT + LAYER * self.layer
        with m.at((0, deck.rise(self.z) + lift, self.z), rx=90 + deck.tangent(self.z)):
            m.text(self.text, (0, 0, 0), self.height, self.colour)


def _flat_plan(deck):
    """The deck's flat top as a plan outline (its hull, so that cutting to it stays convex)."""
    right = [(FLAT * w - 0.004, z) for z, w in zip(deck.stations, deck.widths)]
    left = [(-x, z) for x, z in reversed(right)]
    return _hull(right + left)


def _hull(points):
    points = sorted(set(points))
    cross = lambda o, a, b: (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def strokes(path, width, colour, layer=0):
    return [(q, colour, layer) for q in ribbon(path, width)]


# --- designs; x across the deck, z along it (the nose is +z) ---

def crown(z, size, colour='gold', jewels='pink', layer=0):
    shape = moved(crown_outline(1.0, 0.62), 0, z - 0.3 * size, size)
    gems = [circle(0.07 * size, 6, dx * size, z - 0.05 * size) for dx in (-0.28, 0.0, 0.28)]
    return [(shape, colour, layer)] + [(g, jewels, layer + 1) for g in gems]


def tags(z, colours=('pink', 'FFE23A', '14CFC4'), layer=0):
    """Sprayed marks: a star, a bolt and a smaller star."""
    a, b, c = colours
    return [(star(0.05, -0.05, z + 0.05), a, layer), (bolt(0.055, 0.035, z - 0.02), b, layer),
            (star(0.035, 0.0, z - 0.1), c, layer)]


def flames(tail, length, colours=('red', 'orange', 'FFE23A'), across=(-0.07, 0.0, 0.07), heights=(0.8, 1.0, 0.7)):
    """Tongues licking from `tail` towards the nose, each with its hotter heart inside."""
    out = []
    for k, colour in enumerate(colours):
        scale = 1 - 0.28 * k
        for x, h in zip(across, heights):
            tongue = flame(0.1 * scale, length * h * scale, 0.18, 4)
            out.append((moved(tongue, x, tail + 0.02 * k), colour, k))
    return out


def cat_face(z, size, eye='B6F03C', ink='2A1B52', nose='FF7FA8'):
    eyes = [(circle(0.17 * size, 8, s * 0.26 * size, z, 0.12 * size), eye, 0) for s in (-1, 1)]
    slits = [(circle(0.035 * size, 6, s * 0.26 * size, z, 0.1 * size), ink, 1) for s in (-1, 1)]
    muzzle = [(moved(heart(0.16 * size), 0, z - 0.2 * size, angle=180), nose, 0)]
    whiskers = [q for s in (-1, 1) for dz in (-0.2, -0.28)
                for q in strokes([(s * 0.14 * size, z + dz * size), (s * 0.5 * size, z + (dz * 1.25 + 0.02) * size)],
                                 0.012, 'white')]
    mouth = strokes([(-0.1 * size, z - 0.32 * size), (0, z - 0.28 * size), (0.1 * size, z - 0.32 * size)], 0.012, ink)
    return eyes + slits + muzzle + whiskers + mouth


def paws(z, step, count, size, colour):
    out = []
    for i in range(count):
        x = 0.035 * (1 if i % 2 else -1)
        out += [(moved(p, x, z - step * i, size), colour, 0) for p in paw(1.0)]
    return out


INVADER = ('  ####  ', ' ###### ', '## ## ##', '########', '  #  #  ', ' # ## # ', '#  ..  #')


def invader(z, cell, body, eyes_colour, tentacles=None, to=-0.38):
    """A pixel jellyfish from outer space, its glowing tentacles (if any) trailing back to `to`."""
    out = [(p, body, 0) for p in pixels(INVADER, cell, 0, z)]
    out += [(circle(cell * 0.45, 6, s * 1.5 * cell, z + 1.0 * cell), eyes_colour, 1) for s in (-1, 1)]
    top = z - 3 * cell
    for k, x in enumerate((-0.06, -0.02, 0.02, 0.06) if tentacles else ()):
        length = top - to - 0.04 * (k % 2)
        out += strokes(wave(length, 0.012, 1.5, 6, x, top - length), 0.014, glow(tentacles[k % 2]))
    return out


def skull(z, size, bone='FFFDF6', ink='2A1B52', bones=True):
    head, holes = skull_outline(size)
    out = [(moved(head, 0, z), bone, 1)] + [(moved(h, 0, z), ink, 2) for h in holes]
    if bones:
        for angle in (35, -35):
            shaft = moved(rounded_rect(1.5 * size, 0.14 * size, 0.05 * size, 2), 0, z - 0.05 * size, angle=angle)
            out.append((shaft, bone, 0))
            for end in (-1, 1):
                for side in (-1, 1):
                    knob = circle(0.09 * size, 6, end * 0.75 * size, side * 0.08 * size)
                    out.append((moved(knob, 0, z - 0.05 * size, angle=angle), bone, 0))
    return out


def rainbow(colours, width, slant, start, layer=0):
    """Bands across the whole deck, tipped by `slant` (z per unit of x)."""
    out = []
    for k, colour in enumerate(colours):
        z = start + k * width
        band_ = [(-0.3, z - slant * 0.3), (0.3, z + slant * 0.3), (0.3, z + width + slant * 0.3),
                 (-0.3, z + width - slant * 0.3)]
        out.append((band_, colour, layer))
    return out


def cloud(x, z, size, colour='white', layer=1):
    puffs = ((-0.35, -0.05, 0.28), (0.0, 0.08, 0.36), (0.36, -0.04, 0.26), (0.0, -0.14, 0.26))
    return [(circle(r * size, 8, x + dx * size, z + dz * size), colour, layer) for dx, dz, r in puffs]


def arcs(z, colours, inner, step, layer=0):
    """Concentric half rings over a point, like a rainbow seen from the tail."""
    return [(band(inner + step * k, inner + step * (k + 1), 0, 180, 7, 0, z), colour, layer)
            for k, colour in enumerate(reversed(colours))]


def ribs(colour, xs, z0, z1, width=0.012):
    return [q for x in xs for q in strokes([(x, z0), (x, z1)], width, colour)]


def spines(colour, points, size=0.008):
    """Little thorns, each a sliver pointing out to its side."""
    side = lambda x: 1 if x >= 0 else -1
    return [([(x, z - size / 3), (x + side(x) * size * 1.6, z + size * 0.6), (x, z + size / 3)], colour, 1)
            for x, z in points]


def flower(x, z, size, petals='FF7FA8', heart_='FFD83A'):
    return ([(circle(0.3 * size, 4, x + 0.45 * size * dx, z + 0.45 * size * dz), petals, 1)
             for dx, dz in ((0, 1), (0.95, 0.31), (0.59, -0.81), (-0.59, -0.81), (-0.95, 0.31))]
            + [(circle(0.3 * size, 6, x, z), heart_, 2)])


def squiggle(z0, z1, amplitude, turns, colour, width=0.012, layer=1):
    return strokes(zigzag(z1 - z0, amplitude, turns, 0, z0), width, colour, layer)


def face(z, size, ink='2A1B52', cheeks='FF7FA8', white='FFFDF6'):
    """Two big eyes with a shine, a smile and rosy cheeks, looking up at the rider."""
    out = []
    for s in (-1, 1):
        out += [(circle(0.16 * size, 7, s * 0.22 * size, z, 0.2 * size), white, 1),
                (circle(0.1 * size, 6, s * 0.2 * size, z - 0.03 * size, 0.13 * size), ink, 2),
                (circle(0.035 * size, 5, s * 0.17 * size, z + 0.02 * size), white, 3),
                (circle(0.09 * size, 6, s * 0.4 * size, z - 0.28 * size, 0.06 * size), cheeks, 1)]
    smile = [(0.2 * size * u, z - (0.3 - 0.12 * (1 - u * u)) * size) for u in (-1, -0.6, -0.2, 0.2, 0.6, 1)]
    return out + strokes(smile, 0.03 * size, ink, 2)


def barbs(colours, spacing, slant, z0, z1, width):
    """Diagonal bands from the middle out to the edges, as on a feather's vane."""
    out = []
    z, k = z0, 0
    while z < z1:
        for s in (-1, 1):
            out.append(([(0, z), (s * 0.3, z - slant), (s * 0.3, z - slant + width), (0, z + width)],
                        colours[k % len(colours)], 0))
        z, k = z + spacing, k + 1
    return out


def eyes(z, apart, size, white='FFFDF6', ink='2A1B52', layer=1):
    out = []
    for s in (-1, 1):
        out += [(circle(size, 6, s * apart, z), white, layer),
                (circle(size * 0.55, 5, s * apart, z + size * 0.1), ink, layer + 1)]
    return out


def gills(z, x, count, colour, length=0.05, step=0.025):
    return [q for s in (-1, 1) for k in range(count)
            for q in strokes([(s * x, z - step * k), (s * (x + 0.02), z - step * k - length)], 0.008, colour)]


def teeth(z, half_width, count, colour='FFFDF6', size=0.022):
    """A row of points along the snout's edge, biting towards the tail."""
    out = []
    for k in range(count):
        x = -half_width + 2 * half_width * (k + 0.5) / count
        out.append(([(x - size / 2, z), (x + size / 2, z), (x, z - size * 1.2)], colour, 1))
    return out


def tie(z, length, colour, knot, collar='FFFDF6'):
    """A shirt collar and a necktie down the middle of the deck."""
    wings = [[(s * 0.005, z), (s * 0.08, z + 0.015), (s * 0.06, z - 0.05)] for s in (-1, 1)]
    knot_ = [(-0.018, z - 0.005), (0.018, z - 0.005), (0.012, z - 0.035), (-0.012, z - 0.035)]
    blade = [(-0.012, z - 0.035), (0.012, z - 0.035), (0.03, z - length + 0.03), (0, z - length),
             (-0.03, z - length + 0.03)]
    return [(w, collar, 0) for w in wings] + [(knot_, knot, 1), (blade, colour, 1)]


def coins(points, size, colour='FFC61A', mark='F08A00'):
    return ([(circle(size, 6, x, z), colour, 0) for x, z in points]
            + [(circle(size * 0.55, 5, x, z), mark, 1) for x, z in points])


def porthole(z, size, glass='9BE6FF', rim='D5DFF2'):
    return [(circle(size, 8, 0, z), rim, 0), (circle(size * 0.72, 8, 0, z), glass, 1),
            (moved(teardrop(0.3 * size, 0.45 * size), -0.25 * size, z + 0.2 * size, angle=40), 'FFFDF6', 2)]


def bands_across(zs, width, colour, layer=0):
    return [([(-0.3, z), (0.3, z), (0.3, z + width), (-0.3, z + width)], colour, layer) for z in zs]


def stripes_along(xs, z0, z1, width, colour, layer=0):
    return [([(x - width / 2, z0), (x + width / 2, z0), (x + width / 2, z1), (x - width / 2, z1)], colour, layer)
            for x in xs]
