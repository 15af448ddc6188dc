"""The far background that stands 130 ahead of the camera, and the clouds that drift over the cells.

Both are unlit. The back plane's foot is the horizon's colour, which the fog reaches by 130, so the road
runs into it without a seam; its skyline and hills are only a little darker, as far things are.
"""
import random
from math import cos, exp, pi, sin

from kit.geom import span
from kit.outline import circle
from kit.palette import glow, mix

HORIZON = 'DDF0FF'
WIDTH = 170.0             # wide enough for the glide's 65 degrees in a 4:3 window
FOOT = -70.0              # the camera looks down 12.5 degrees: the plane must reach far below it
ROAD = -1.89              # where the road meets it, under the camera
FADE = 0.02


def flat(m, outline, low, high, y0, y1, z):
    """A silhouette facing the camera, shading from `low` at y0 to `high` at y1."""
    with m.at((0, 0, z)):
        m.poly(outline, 0.0, lambda p: glow(mix(low, high, (p[1] - y0) / (y1 - y0))))


def backdrop(m):
    flat(m, [(-WIDTH, FOOT), (WIDTH, FOOT), (WIDTH, ROAD + 1.0), (-WIDTH, ROAD + 1.0)], HORIZON, HORIZON,
         FOOT, ROAD, 0.0)


def hills(m):
    """Two ranges of rolling hills, the nearer greener."""
    for z, colour, height, phase in ((-0.7, 'B6DCEB', 16.0, 0.4), (-0.9, '9ED8C4', 9.0, 2.1)):
        xs = span(-WIDTH, WIDTH, 48)
        top = [(x, ROAD + height * (0.55 + 0.3 * sin(x * 0.045 + phase) + 0.15 * sin(x * 0.11 + phase * 2)))
               for x in xs]
        flat(m, [(WIDTH, ROAD - 2)] + top[::-1] + [(-WIDTH, ROAD - 2)], HORIZON, colour, ROAD, ROAD + height, z)


def skyline(m):
    """A hazy cluster of towers left of the middle, taller towards its centre."""
    x = -62.0
    while x < 28.0:
        w = random.uniform(4.0, 7.5)
        h = random.uniform(10.0, 20.0) + 16.0 * exp(-((x + 18.0) / 14.0) ** 2)
        kind = random.random()
        roof = [(w / 4, ROAD + h), (w / 4, ROAD + h + 3), (-w / 4, ROAD + h + 3), (-w / 4, ROAD + h)] if kind < 0.5 \
            else [(0, ROAD + h + w * 0.9)] if kind < 0.7 else []
        outline = [(-w / 2, ROAD - 1), (w / 2, ROAD - 1), (w / 2, ROAD + h)] + roof + [(-w / 2, ROAD + h)]
        flat(m, [(x + px, py) for px, py in outline], HORIZON, 'A9C4F5', ROAD, ROAD + 30, -0.5)
        x += w + random.uniform(0.3, 2.0)


def landmarks(m):
    """A lighthouse on the right and a wheel beside it, for the sea and the park."""
    with m.at((48, ROAD, -0.3)):
        m.poly([(-1.6, 0), (1.6, 0), (1.1, 11), (-1.1, 11)], 0.0, lambda p: glow(mix('F2C6D0', 'FF9DAA', p[1] / 11)))
        m.poly([(-1.3, 11), (1.3, 11), (1.3, 12.6), (-1.3, 12.6)], -0.01, glow('FFF6D0'))
        m.poly([(-1.5, 12.6), (1.5, 12.6), (0, 14.6)], -0.01, glow('C2A6E8'))
    with m.at((30, ROAD + 11, -0.3)):
        for r in (9.0, 6.0):
            ring = circle(r, 24)
            inner = circle(r - 0.35, 24)
            for a, b, c, d in zip(ring, ring[1:] + ring[:1], inner[1:] + inner[:1], inner):
                m.poly([a, b, c, d], 0.0, glow('EAF2FF'))
        for k in range(12):
            a = 2 * pi * k / 12
            m.poly([(0.15 * cos(a + pi / 2), 0.15 * sin(a + pi / 2)), (9 * cos(a), 9 * sin(a)),
                    (-0.15 * cos(a + pi / 2), -0.15 * sin(a + pi / 2))], -0.01, glow('EAF2FF'))
            m.poly(circle(0.9, 8, 9 * cos(a), 9 * sin(a) - 0.9), -0.02, glow(('FFC2D4', 'FFE9A8', 'B7EDF0')[k % 3]))
        for s in (-1, 1):
            m.poly([(0, 0), (s * 0.4, 0), (s * 5.5, -11.2), (s * 5.0, -11.2)], 0.01, glow('F2C6D0'))


def far_clouds(m):
    for x, y, scale in ((-40, 30, 6), (25, 38, 8), (70, 26, 5), (-90, 22, 6), (110, 34, 7)):
        puff_flat(m, x, ROAD + y, -0.1, scale)


def puff_flat(m, x, y, z, scale):
    """A flat-bottomed cloud of overlapping discs."""
    for dx, dy, r in ((-1.7, 0, 0.62), (-0.85, 0.3, 0.95), (0.25, 0.55, 1.2), (1.3, 0.15, 0.85), (2.1, -0.05, 0.52)):
        disc = [(px, max(py, -0.38 - dy)) for px, py in circle(r, 20)]
        with m.at((x + dx * scale, y + dy * scale, z - r * scale * FADE), scale=scale):
            m.poly(disc, 0.0, lambda p, dy=dy: glow(mix('CFE2FF', 'FFFFFF', (p[1] + dy + 0.38) / 1.0)))


def back_plane(m):
    backdrop(m)
    far_clouds(m)
    landmarks(m)
    skyline(m)
    hills(m)


def cloud(m, puffs, seed):
    """A cloud of round puffs with a flat, bluish underside, about 10 across."""
    rand = random.Random(seed)
    for k in range(puffs):
        t = k / max(1, puffs - 1)
        x = (t - 0.5) * 9.0 + rand.uniform(-0.6, 0.6)
        r = 1.6 + 1.5 * sin(pi * t) + rand.uniform(-0.3, 0.3)
        z = rand.uniform(-1.5, 1.5)
        # the ball's own frame is a unit sphere: white on top, bluish underneath
        m.ball((x, r * 0.35, z), (r, r * 0.75, r * 0.9), lambda p: glow(mix('C9DBF7', 'FFFFFF', 0.35 + 0.65 * p[1])), 9, 5)
