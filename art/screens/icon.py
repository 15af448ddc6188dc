"""UI/Icon: the desktop icon, the logo on a rounded tile of evening sky.

    python3 -m screens.icon RESOURCES      (from art/)
"""
import os
import sys

from .atlas import render
from .logo import HEIGHT as LOGO_HEIGHT
from .logo import WIDTH as LOGO_WIDTH
from .logo import logo
from .svg import INK, document, group, rect

NAME = 'UI/Icon'
SIZE = 256
MARGIN = 10            # room round the tile for its rim
RADIUS = 52
RIM = 6
LOGO_SCALE = (SIZE - 2 * MARGIN) / LOGO_WIDTH * 1.02


def tile():
    inner = SIZE - 2 * MARGIN
    return (rect(MARGIN, MARGIN, inner, inner, RADIUS, 'url(#sky)', f'stroke="{INK}" stroke-width="{RIM}"')
            + rect(MARGIN + RIM, MARGIN + RIM, inner - 2 * RIM, inner * 0.42, RADIUS - RIM, '#fff',
                   'opacity=".18"'))


def icon():
    art = logo()
    top = (SIZE - LOGO_HEIGHT * LOGO_SCALE) / 2 + 6
    left = (SIZE - LOGO_WIDTH * LOGO_SCALE) / 2
    return tile() + group(art.body, left, top, LOGO_SCALE)


if __name__ == '__main__':
    path = os.path.join(sys.argv[1], NAME + '.png')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    render(document(SIZE, SIZE, icon()), path)
