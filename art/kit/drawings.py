"""Outlines for prints (lists of (x, y), about a unit across unless said), built to be placed with
kit.flat.moved: flames, crowns, hearts, paws, skulls, bands and pixel art."""
from math import cos, pi, sin

from .outline import circle


def flame(width=1.0, height=1.0, lick=0.12, steps=9):
    """A flame's tongue standing on its base at y = 0, its tip at y = `height`, the sides flickering."""
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        half = width / 2 * (1 - t) ** 0.8 * (1 + 0.25 * sin(pi * t))
        wobble = lick * width * sin(3 * pi * t) * t
        right.append((half + wobble, height * t))
        left.append((-half + wobble, height * t))
    return right[:-1] + [(right[-1][0], height)] + left[-2::-1]


def crown(width=1.0, height=0.7, points=3):
    """A band with `points` spikes along its top."""
    out = [(width / 2, 0.0), (width / 2, height)]
    for i in range(points * 2 - 1):
        x = width / 2 - width * (i + 1) / (points * 2)
        out.append((x, height * (0.5 if i % 2 == 0 else 1.0)))
    return out + [(-width / 2, height), (-width / 2, 0.0)]


def heart(size=1.0, steps=8):
    out = []
    for i in range(steps * 2):
        a = 2 * pi * i / (steps * 2)
        x = 16 * sin(a) ** 3
        y = 13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a)
        out.append((x * size / 32, y * size / 32))
    return out[::-1]


def teardrop(width=1.0, height=1.0, steps=8):
    """Round at the bottom (centre at the origin), pointed at the top (y = height - width / 2)."""
    r = width / 2
    arc = [(r * cos(a), r * sin(a)) for a in [pi * (0.15 - 1.3 * i / steps) for i in range(steps + 1)]]
    return arc[::-1] + [(0.0, height - r)]


def band(inner, outer, start, end, steps=8, x=0.0, y=0.0):
    """A ring sector from angle `start` to `end` (degrees, anticlockwise from +x)."""
    angles = [(start + (end - start) * i / steps) * pi / 180 for i in range(steps + 1)]
    rim = [(x + outer * cos(a), y + outer * sin(a)) for a in angles]
    hole = [(x + inner * cos(a), y + inner * sin(a)) for a in reversed(angles)]
    return rim + hole


def paw(size=1.0):
    """A pad and four toes, as separate outlines."""
    pad = circle(0.34 * size, 7, 0.0, -0.12 * size, 0.27 * size)
    toes = [circle(0.12 * size, 6, 0.42 * size * sin(a), 0.3 * size * cos(a) + 0.1 * size, 0.15 * size)
            for a in (-1.15, -0.4, 0.4, 1.15)]
    return [pad] + toes


def skull(size=1.0):
    """The cranium and the jaw as one outline, and the eyes and nose that go over it."""
    cranium = [(0.5 * size * cos(a), 0.12 * size + 0.46 * size * sin(a))
               for a in [pi * (-0.15 + 1.3 * i / 11) for i in range(12)]]
    jaw = [(-0.26 * size, -0.2 * size), (-0.2 * size, -0.42 * size), (0.2 * size, -0.42 * size),
           (0.26 * size, -0.2 * size)]
    head = cranium + [(-0.3 * size, -0.16 * size)] + jaw + [(0.3 * size, -0.16 * size)]
    eyes = [circle(0.14 * size, 6, s * 0.19 * size, 0.06 * size, 0.12 * size) for s in (-1, 1)]
    nose = [(0.0, -0.05 * size), (-0.06 * size, -0.16 * size), (0.06 * size, -0.16 * size)]
    return head, eyes + [nose]


def pixels(rows, cell, x=0.0, y=0.0):
    """Rectangles over the runs of '#' in `rows` (top row first), centred on (x, y)."""
    height, width = len(rows), max(len(r) for r in rows)
    out = []
    for j, row in enumerate(rows):
        cy = y + ((height - 1) / 2 - j) * cell
        for start, end in _runs(row):
            left, right = x + (start - width / 2) * cell, x + (end - width / 2) * cell
            out.append([(left, cy - cell / 2), (right, cy - cell / 2), (right, cy + cell / 2), (left, cy + cell / 2)])
    return out


def _runs(row):
    runs, start = [], None
    for i, mark in enumerate(row + ' '):
        if mark == '#' and start is None:
            start = i
        elif mark != '#' and start is not None:
            runs.append((start, i))
            start = None
    return runs


def wave(length, amplitude, waves, steps=12, x=0.0, y=0.0):
    """A polyline along y with a sideways wave, for kit.flat.ribbon."""
    return [(x + amplitude * sin(2 * pi * waves * i / steps), y + length * i / steps) for i in range(steps + 1)]


def zigzag(length, amplitude, turns, x=0.0, y=0.0):
    return [(x + amplitude * (1 if i % 2 else -1), y + length * i / turns) for i in range(turns + 1)]
