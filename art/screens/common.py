"""UI/Common: the buttons, icons and panels that every screen shares.

    python3 -m screens.common RESOURCES      (from art/)
"""
import os
import sys

from . import sprites as s
from .atlas import write

NAME = 'UI/Common'


def sheet():
    return [
        s.button('ButtonGreen', 'green'),
        s.button('ButtonGreenPressed', 'green', pressed=True),
        s.button('ButtonPink', 'pink'),
        s.button('ButtonPinkPressed', 'pink', pressed=True),
        s.round_button('ButtonPause', 'blue', s.pause_icon()),
        s.round_button('ButtonRoundBlue', 'blue', ''),
        s.pause(),
        s.coin(),
        s.panel(),
        s.pill(),
    ]


def main(resources):
    base = os.path.join(resources, NAME)
    write(sheet(), base + '.png', base + '.json')


if __name__ == '__main__':
    main(sys.argv[1])
