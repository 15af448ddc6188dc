"""UI/Loading: the loading screen's backdrop, its bar, and the web loader's two turning rings.

    python3 -m screens.loading RESOURCES      (from art/)
"""
from math import cos, pi, sin

from . import atlas
from . import sprites as s
from .scenery import loading_backdrop
from .svg import INK

NAME = 'UI/Loading'
WIDTH = 2048
BAR_W, BAR_H = 400, 36
INSET = 4                      # the fill sits this far inside the trough


def arcs(name, size, count, colour, thickness):
    """Broken ring that turns while the web build loads."""
    c = size / 2
    r = c - thickness / 2 - 4
    span = 2 * pi / count * 0.6
    body = ''
    for i in range(count):
        a0 = 2 * pi * i / count
        a1 = a0 + span
        d = (f'M{c + r * sin(a0):.2f} {c - r * cos(a0):.2f}'
             f'A{r:g} {r:g} 0 0 1 {c + r * sin(a1):.2f} {c - r * cos(a1):.2f}')
        body += (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{thickness + 7:g}" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{thickness:g}" stroke-linecap="round"/>')
    return s.Sprite(name, size, size, body)


def sheet():
    return [
        loading_backdrop(),
        s.trough('LoadingBarTrough', BAR_W, BAR_H),
        s.bar('LoadingBarFill', 'green', BAR_W - 2 * INSET, BAR_H - 2 * INSET),
        arcs('LoadingSpinnerOuter', 104, 3, '#FFC61A', 9),
        arcs('LoadingSpinnerInner', 68, 2, '#12BFB8', 8),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
