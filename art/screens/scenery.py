"""Whole-screen pictures: the loading backdrop, the dim behind dialogs, the paint splat and light bursts.

Anything scattered comes from a seeded generator, so every build draws the same picture.
"""
import random
from math import cos, pi, sin

from .icons import spark
from .sprites import Sprite
from .svg import INK, circle, ellipse, group, path, polygon, rect

SCREEN_W, SCREEN_H = 540, 960
HORIZON = 600                    # where the loading street meets the sky
FACADES = ('#FF8A73', '#FFD36B', '#6FDDB8', '#B79AF2', '#FF9DBB', '#7FC8F8')
BUNTING = ('#FF3D7A', '#FFC61A', '#12BFB8', '#7A52E0', '#FF7A14', '#1F6BFF')


def _linear(name, stops, vertical=True):
    ends = 'x2="0" y2="1"' if vertical else 'x2="1" y2="0"'
    body = ''.join(f'<stop offset="{o:g}" stop-color="{c}" stop-opacity="{a:g}"/>' for o, c, a in stops)
    return f'<linearGradient id="{name}" {ends}>{body}</linearGradient>'


def _radial(name, stops, cx=0.5, cy=0.5, r=0.5):
    body = ''.join(f'<stop offset="{o:g}" stop-color="{c}" stop-opacity="{a:g}"/>' for o, c, a in stops)
    return f'<radialGradient id="{name}" cx="{cx:g}" cy="{cy:g}" r="{r:g}">{body}</radialGradient>'


def rays(cx, cy, count, reach, width, fill, opacity):
    """Wedges from a centre, every other one lit."""
    out = ''
    for i in range(count):
        a = 2 * pi * i / count
        points = [(cx, cy), (cx + reach * cos(a - width), cy + reach * sin(a - width)),
                  (cx + reach * cos(a + width), cy + reach * sin(a + width))]
        out += path(polygon(points), fill, 0, f'opacity="{opacity:g}"')
    return out


def _cloud(x, y, s):
    puffs = [(-30, 6, 20), (-10, -8, 26), (16, -4, 22), (34, 8, 16), (0, 10, 22)]
    under = ''.join(circle(x + px * s, y + py * s + 5 * s, r * s, '#C9B8F5') for px, py, r in puffs)
    over = ''.join(circle(x + px * s, y + py * s, r * s, '#FFFFFF') for px, py, r in puffs)
    return under + over + rect(x - 46 * s, y + 6 * s, 92 * s, 22 * s, 11 * s, '#FFFFFF')


def _skyline(seed, base, low, high, fills, windows, awnings=False):
    """A row of houses with gabled or flat roofs standing on `base`, coloured in turn from `fills`."""
    rng = random.Random(seed)
    out, x, n = '', -10, 0
    while x < SCREEN_W + 10:
        w, h = rng.randint(44, 78), rng.randint(low, high)
        top, fill = base - h, fills[n % len(fills)]
        if rng.random() < 0.45:
            out += path(polygon([(x, top), (x + w / 2, top - w * 0.4), (x + w, top), (x + w, base), (x, base)]), fill, 0)
        else:
            out += rect(x, top, w, h + 2, 3, fill) + rect(x - 3, top - 6, w + 6, 8, 3, fill)
        if windows:
            for wy in range(int(top) + 14, int(base) - 30, 22):
                for wx in range(x + 9, x + w - 14, 16):
                    if rng.random() < 0.75:
                        out += rect(wx, wy, 8, 11, 2, windows, 'opacity=".85"')
        if awnings:
            out += _awning(x + 4, base - 26, w - 8, BUNTING[n % len(BUNTING)])
        x += w + rng.randint(-2, 6)
        n += 1
    return out


def _awning(x, y, w, colour):
    """A striped shop awning with a scalloped edge."""
    stripes = ''.join(rect(x + k, y, min(8, x + w - (x + k)), 12, 0, '#FFFFFF' if (k // 8) % 2 else colour)
                      for k in range(0, int(w), 8))
    scallops = ''.join(circle(x + k + 4, y + 12, 4, '#FFFFFF' if (k // 8) % 2 else colour) for k in range(0, int(w) - 4, 8))
    return stripes + scallops


def _tree(x, y, s):
    """A blossom tree on the pavement."""
    crown = [(-16, -6, 18), (12, -10, 17), (0, -24, 18), (-4, 2, 16), (16, 6, 13)]
    return (rect(x - 4 * s, y - 20 * s, 8 * s, 46 * s, 3 * s, '#B9744A')
            + ''.join(circle(x + cx * s, y - 30 * s + cy * s + 4 * s, r * s, '#E9789E') for cx, cy, r in crown)
            + ''.join(circle(x + cx * s, y - 30 * s + cy * s, r * s, '#FF9DBB') for cx, cy, r in crown)
            + circle(x - 6 * s, y - 52 * s, 6 * s, '#FFD0E0'))


def _bunting(y0, sag):
    """A string of little flags across the street."""
    out, n = f'<path d="M-10 {y0}Q{SCREEN_W / 2} {y0 + sag} {SCREEN_W + 10} {y0}" fill="none" stroke="{INK}" stroke-width="2"/>', 16
    for i in range(n):
        t = (i + 0.5) / n
        x = -10 + t * (SCREEN_W + 20)
        y = y0 + 2 * sag * t * (1 - t)
        out += path(polygon([(x - 11, y), (x + 11, y), (x, y + 22)]), BUNTING[i % len(BUNTING)], 1.2)
    return out


def _street():
    """The road from the foot of the screen to the horizon, with kerbs and a dashed centre line."""
    vanish = SCREEN_W / 2
    road = polygon([(vanish - 30, HORIZON), (vanish + 30, HORIZON), (SCREEN_W + 160, SCREEN_H), (-160, SCREEN_H)])
    kerbs = ''.join(path(polygon([(vanish + s * 30, HORIZON), (vanish + s * 40, HORIZON), (vanish + s * 460, SCREEN_H),
                                  (vanish + s * 420, SCREEN_H)]), '#FFF3E0', 0) for s in (-1, 1))
    pavements = ''.join(path(polygon([(vanish + s * 40, HORIZON), (vanish + s * 300, HORIZON), (vanish + s * 300, SCREEN_H),
                                      (vanish + s * 460, SCREEN_H)]), '#F2D3B4', 0) for s in (-1, 1))
    dashes = ''
    for i in range(7):
        t0, t1 = (i / 7) ** 1.8, ((i + 0.45) / 7) ** 1.8
        y0, y1 = HORIZON + t0 * (SCREEN_H - HORIZON), HORIZON + t1 * (SCREEN_H - HORIZON)
        w0, w1 = 1 + 9 * t0, 1 + 9 * t1
        dashes += path(polygon([(vanish - w0, y0), (vanish + w0, y0), (vanish + w1, y1), (vanish - w1, y1)]), '#FFFFFF', 0)
    joints = ''.join(f'<path d="M{vanish + s * 60} {HORIZON}L{vanish + s * 700} {SCREEN_H}" stroke="#E4BE9C" stroke-width="2"/>'
                     for s in (-1, 1))
    joints += ''.join(f'<path d="M0 {y:.1f}H{SCREEN_W}" stroke="#E4BE9C" stroke-width="2"/>'
                      for y in [HORIZON + (SCREEN_H - HORIZON) * ((k / 6) ** 1.8) for k in range(1, 6)])
    return pavements + joints + path(road, '#666A9C', 0) + kerbs + dashes


def loading_backdrop(name='LoadingBackdrop'):
    defs = ('<defs>' + _linear('loadsky', [(0, '#3FA4FF', 1), (0.45, '#8FD3FF', 1), (0.62, '#FFD6EC', 1)])
            + _radial('loadglow', [(0, '#FFFFFF', 0.9), (0.4, '#FFF3B0', 0.45), (1, '#FFF3B0', 0)])
            + _linear('loadfade', [(0, INK, 0), (1, INK, 0.55)]) + '</defs>')
    clouds = _cloud(90, 120, 1.0) + _cloud(440, 90, 0.8) + _cloud(470, 420, 0.9) + _cloud(70, 470, 0.7)
    body = (defs + rect(0, 0, SCREEN_W, SCREEN_H, 0, 'url(#loadsky)')
            + rays(SCREEN_W / 2, 300, 18, 900, 0.07, '#FFFFFF', 0.14)
            + ellipse(SCREEN_W / 2, 300, 300, 260, 'url(#loadglow)')
            + clouds
            + _skyline(3, HORIZON - 40, 90, 190, ['#C7B3F7', '#D2C2FA'], '')
            + _skyline(7, HORIZON + 4, 70, 150, FACADES, '#FFF6E0', awnings=True)
            + _street() + _bunting(560, 60)
            + _tree(40, 700, 1.5) + _tree(500, 720, 1.6) + _tree(96, 636, 0.9) + _tree(446, 640, 0.9)
            + rect(0, 700, SCREEN_W, 260, 0, 'url(#loadfade)')
            + group(spark(1.4), 96, 250) + group(spark(1.0), 450, 210) + group(spark(0.8), 404, 520))
    return Sprite(name, SCREEN_W, SCREEN_H, body)


def shadow(name='ShadowBackground', width=64, height=114):
    """The dim laid over the game behind a dialog; stretched to the screen, darker at its edges."""
    defs = '<defs>' + _radial('dim', [(0, INK, 0.45), (1, INK, 0.78)], r=0.75) + '</defs>'
    return Sprite(name, width, height, defs + rect(0, 0, width, height, 0, 'url(#dim)'))


def burst(name='Burst', size=400, count=16, colour='#FFF3B0', core='#FFFFFF'):
    """A ring of light rays fading out from the centre; the screens turn it slowly."""
    c = size / 2
    key = f'{name}fade'
    defs = ('<defs>' + _radial(key, [(0, core, 1), (0.35, colour, 0.8), (1, colour, 0)]) + '</defs>'
            + f'<mask id="{key}mask"><circle cx="{c}" cy="{c}" r="{c}" fill="url(#{key})"/></mask>')
    rays_body = f'<g mask="url(#{key}mask)">' + rays(c, c, count, c, pi / count * 0.55, colour, 1) + '</g>'
    return Sprite(name, size, size, defs + rays_body + circle(c, c, c * 0.42, f'url(#{key})'))


def _splat_edge(seed, width, depth, drips):
    """Path data of a paint edge hanging from y = 0: wobbly, with rounded drips."""
    rng = random.Random(seed)
    d, x, step = f'M0 0', 0.0, width / 18
    points = [(0, depth * rng.uniform(0.7, 1.0))]
    while x < width:
        x = min(width, x + step)
        points.append((x, depth * rng.uniform(0.65, 1.0)))
    for i, (px, py) in enumerate(points):
        d += f'L{px:.1f} {py:.1f}' if i == 0 else f'Q{px - step / 2:.1f} {py + depth * 0.22:.1f} {px:.1f} {py:.1f}'
    d += f'L{width} 0Z'
    drops = ''
    for _ in range(drips):
        dx, long = rng.uniform(20, width - 20), rng.uniform(0.25, 0.7) * depth
        w = rng.uniform(7, 13)
        top = depth * 0.6
        drops += f'M{dx - w:.1f} {top:.1f}V{top + long:.1f}a{w:.1f} {w:.1f} 0 0 0 {2 * w:.1f} 0V{top:.1f}Z'
    return d + drops


def paint_splat(name, seed, flip, width=SCREEN_W, height=170, colour='#7A52E0', accent='#FF3D7A'):
    """Half of the paint splat behind the menus: a band of paint from the top (or bottom) edge, over a
    splash of a second colour that shows at its rim."""
    rng = random.Random(seed + 100)
    edge = _splat_edge(seed, width, height * 0.62, 7)
    under = _splat_edge(seed + 2, width, height * 0.72, 5)
    dots = ''.join(circle(rng.uniform(10, width - 10), rng.uniform(height * 0.78, height - 8), rng.uniform(2.5, 7), colour)
                   for _ in range(16))
    light = path(_splat_edge(seed + 1, width, height * 0.3, 0), '#FFFFFF', 0, 'opacity=".12"')
    art = path(under, accent, 0) + path(edge, colour, 0) + light + dots
    if flip:
        art = f'<g transform="translate(0 {height}) scale(1 -1)">{art}</g>'
    return Sprite(name, width, height, art)
