"""Closed 2-D outlines (lists of (x, y)) for flat shapes, signs and decals."""
from math import cos, pi, sin


def circle(radius, count, x=0.0, y=0.0, radius_y=None):
    ry = radius if radius_y is None else radius_y
    return [(x + radius * cos(2 * pi * i / count), y + ry * sin(2 * pi * i / count)) for i in range(count)]


def rounded_rect(width, height, radius, steps=3, x=0.0, y=0.0):
    """Corners of `steps` segments each, counter-clockwise from the top right."""
    corners = ((1, 1), (-1, 1), (-1, -1), (1, -1))
    points = []
    for quarter, (sx, sy) in enumerate(corners):
        cx, cy = x + sx * (width / 2 - radius), y + sy * (height / 2 - radius)
        for i in range(steps + 1):
            a = (quarter + i / steps) * pi / 2
            points.append((cx + radius * cos(a), cy + radius * sin(a)))
    return points


# The lightning bolt that runs through the game's branding, 2 units tall.
_BOLT = ((-0.12, 1), (-0.58, -0.16), (-0.1, -0.16), (-0.3, -1), (0.6, 0.26), (0.12, 0.26), (0.44, 1))


def bolt(size, x=0.0, y=0.0):
    return [(x + a * size, y + b * size) for a, b in _BOLT]


def star(radius, x=0.0, y=0.0, points=5, inner=0.5):
    out = []
    for i in range(points * 2):
        r = radius if i % 2 == 0 else radius * inner
        a = i * pi / points
        out.append((x - r * sin(a), y + r * cos(a)))
    return out


def arch(width, height, rise, steps=6, x=0.0, y=0.0):
    """A doorway or window head: a rectangle topped by a half ellipse."""
    points = [(x + width / 2, y), (x + width / 2, y + height - rise)]
    for i in range(1, steps):
        a = pi * i / steps
        points.append((x + width / 2 * cos(a), y + height - rise + rise * sin(a)))
    return points + [(x - width / 2, y + height - rise), (x - width / 2, y)]


def signed_area(points):
    return sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(points, points[1:] + points[:1])) / 2
