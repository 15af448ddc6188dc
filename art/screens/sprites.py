"""The sprites of the screens, each drawn in design pixels inside its own box from (0, 0).

A sprite knows its size and, if it is sliced, the border that must not stretch (left, bottom, right, top).
"""
from dataclasses import dataclass

from .svg import COLOURS, INK, OUTLINE, circle, ellipse, group, path, rect

SHADOW_PAD = 8         # room round a shape for its blurred shadow
BOLT = 'M-1.2-10L-5.8 1.6H-1L-3 10 6-2.6H1.2L4.4-10Z'


@dataclass
class Sprite:
    name: str
    width: float
    height: float
    body: str
    border: tuple = None


def _gloss(x, y, w, h, r):
    """The sheen on the upper half of a face and the glint in its corner."""
    sheen = rect(x + 5, y + 4, w - 10, h * 0.44, max(1, r - 5), '#fff', 'opacity=".25"')
    glint = group(ellipse(0, 0, 5.5, 3, '#fff', 'opacity=".9"'), x + r * 0.8, y + r * 0.55, r / 18, -30)
    return sheen + glint


def button(name, colour, width=176, height=88, radius=20, lip=8, pressed=False):
    """A sliced push button: ink outline with a shadow, a darker lip, a gradient face, a gloss.

    Pressed, the face sinks onto the lip and the shadow tightens.
    """
    pad = SHADOW_PAD
    x, y, w, h = pad, pad, width - 2 * pad, height - 2 * pad
    sink = lip * 0.7 if pressed else 0.0
    shadow = 'pressed' if pressed else 'shadow'
    _, _, dark = COLOURS[colour]
    body = (f'<g filter="url(#{shadow})">' + rect(x - OUTLINE, y - OUTLINE + sink, w + 2 * OUTLINE,
                                                   h + 2 * OUTLINE - sink, radius + 3, INK) + '</g>'
            + rect(x, y + sink, w, h - sink, radius, dark)
            + rect(x, y + sink, w, h - lip, radius, f'url(#{colour})')
            + _gloss(x, y + sink, w, h - lip, radius))
    side = pad + OUTLINE + radius + 4
    return Sprite(name, width, height, body, (side, side + lip, side, side))


def round_button(name, colour, icon, size=72, lip=6):
    pad = SHADOW_PAD
    r = (size - 2 * pad) / 2
    c = size / 2
    _, _, dark = COLOURS[colour]
    body = ('<g filter="url(#shadow)">' + circle(c, c, r + OUTLINE, INK) + '</g>'
            + circle(c, c, r, dark)
            + circle(c, c - lip / 2, r - lip / 2, f'url(#{colour})')
            + ellipse(c, c - r * 0.45, r * 0.6, r * 0.3, '#fff', 'opacity=".25"')
            + group(ellipse(0, 0, 5, 2.8, '#fff', 'opacity=".9"'), c - r * 0.55, c - r * 0.55, 1, -40)
            + group(icon, c, c - lip / 2))
    return Sprite(name, size, size, body)


def pause_icon():
    bars = 'M-10-12h7v24h-7zM3-12h7v24h-7z'
    return path(bars, '#fff', 2.5)


def pause(name='IconPause', size=40):
    return Sprite(name, size, size, group(pause_icon(), size / 2, size / 2))


def coin(name='Coin', size=52):
    c = size / 2
    face = (circle(0, 0, 20, 'url(#gold)', OUTLINE) + circle(0, 0, 14.5, '#E88600') + circle(0, 1, 13.3, '#FFB60F')
            + f'<path d="{BOLT}" fill="#FFF6A8" transform="scale(1.1)"/>'
            + ellipse(-8, -11, 5, 2.5, '#fff', 'opacity=".8" transform="rotate(-35 -8 -11)"'))
    return Sprite(name, size, size, group(face, c, c))


def panel(name='Panel', size=112, radius=26):
    """A sliced card for dialogs and lists: light face, ink outline, a soft shadow."""
    pad = SHADOW_PAD
    x = y = pad
    w = h = size - 2 * pad
    body = ('<g filter="url(#shadow)">' + rect(x - OUTLINE, y - OUTLINE, w + 2 * OUTLINE, h + 2 * OUTLINE,
                                                 radius + 3, INK) + '</g>'
            + rect(x, y, w, h, radius, 'url(#cream)')
            + rect(x + 5, y + 5, w - 10, h - 10, radius - 5, 'none', 'stroke="#fff" stroke-width="3" opacity=".8"'))
    side = pad + OUTLINE + radius + 4
    return Sprite(name, size, size, body, (side, side, side, side))


def pill(name='Pill', width=96, height=48):
    """The counters' backing on the play screen: dark glass with a faint light rim."""
    r = height / 2 - 2
    body = rect(2, 2, width - 4, height - 4, r, INK,
                'fill-opacity=".72" stroke="#fff" stroke-opacity=".35" stroke-width="2"')
    return Sprite(name, width, height, body, (r + 4, height / 2 - 2, r + 4, height / 2 - 2))
