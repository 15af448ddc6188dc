"""The particles' pictures: white shapes in alpha that each system tints with its own colours.

    python3 -m effects.particles RESOURCES

Writes Effects/<Name>.png. A picture's outer ring of pixels is clear, so that a clamped quad never
shows its edge. Shapes are drawn in the quad's own terms: u from -1 (left) to 1, v from -1 to 1 (up
on screen for a billboard, the head for a stretched spark or speed line). The renderer samples the
picture's top row at the quad's bottom, so the file holds each shape upside down.
"""
import math
import os
import sys

from screens import png

SIZE = 64
FOLDER = 'Effects'


def smooth(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def glow(u, v):
    """A soft round light with a bright middle: the multiplier's and the event coin's halo."""
    r = math.hypot(u, v)
    return 1.0, (1 - smooth(0.0, 1.0, r)) ** 1.6


def sparkle(u, v):
    """A four-pointed star round a small core, the glint that a taken coin leaves."""
    r = math.hypot(u, v)
    rays = max(math.exp(-abs(u) * 14) * (1 - smooth(0.3, 1.0, abs(v))),
               math.exp(-abs(v) * 14) * (1 - smooth(0.3, 1.0, abs(u))))
    core = 1 - smooth(0.0, 0.35, r)
    halo = 0.35 * (1 - smooth(0.0, 0.8, r)) ** 2
    return 1.0, min(1.0, rays + core + halo)


def spark(u, v):
    """A hot streak with a white core, thinning towards its tail (v = -1)."""
    along = (v + 1) / 2
    width = 0.12 + 0.3 * along
    across = 1 - smooth(0.0, width, abs(u))
    ends = smooth(-1.0, -0.1, v) * (1 - smooth(0.8, 1.0, v))
    return 1.0, min(1.0, across * ends * 1.4)


def streak(u, v):
    """A speed line: a thin soft stroke fading out at both ends."""
    across = 1 - smooth(0.0, 0.45, abs(u))
    ends = smooth(-1.0, 0.0, v) * (1 - smooth(0.4, 1.0, v))
    return 1.0, across * ends


def puff(u, v):
    """A lumpy cloud of smoke, lit from above."""
    angle = math.atan2(v, u)
    edge = 0.8 + 0.06 * math.sin(3 * angle + 0.6) + 0.04 * math.sin(5 * angle + 2.1)
    r = math.hypot(u, v)
    body = 1 - smooth(edge - 0.45, edge, r)
    shade = 0.72 + 0.28 * smooth(-0.8, 0.6, v)
    return shade, body


def drop(u, v):
    """A drop of water, full and glinting, stretched along its flight in a splash."""
    r = math.hypot(u, v)
    body = 1 - smooth(0.55, 0.9, r)
    glint = 1 - smooth(0.0, 0.25, math.hypot(u + 0.25, v - 0.3))
    shade = 0.8 + 0.2 * max(smooth(0.4, 0.8, r), glint)
    return shade, body * (0.85 + 0.15 * glint)


def flame(u, v):
    """A tongue of flame: a round root high up, licking down to a point at v = -1."""
    root, radius = 0.45, 0.5
    if v > root:
        r = math.hypot(u, v - root) / radius
    else:
        r = abs(u) / (radius * ((v + 1) / (root + 1)) ** 0.8 + 1e-6)
    return 1.0, (1 - smooth(0.45, 1.0, r)) * smooth(-1.0, -0.6, v)


SHAPES = {
    'Glow': glow,
    'Sparkle': sparkle,
    'Spark': spark,
    'Streak': streak,
    'Puff': puff,
    'Drop': drop,
    'Flame': flame,
}


def picture(shape):
    """Rows from the top, which the quad shows at its foot: v = -1 there."""
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            if x in (0, SIZE - 1) or y in (0, SIZE - 1):
                row += bytes(4)
                continue
            u = (x + 0.5) / SIZE * 2 - 1
            v = (y + 0.5) / SIZE * 2 - 1
            grey, alpha = shape(u, v)
            level = round(255 * min(max(grey, 0.0), 1.0))
            row += bytes((level, level, level, round(255 * min(max(alpha, 0.0), 1.0))))
        rows.append(bytes(row))
    return png.Picture(SIZE, SIZE, rows)


def main(resources):
    folder = os.path.join(resources, FOLDER)
    os.makedirs(folder, exist_ok=True)
    for name, shape in SHAPES.items():
        png.write(picture(shape), os.path.join(folder, name + '.png'))


if __name__ == '__main__':
    main(sys.argv[1])
