"""UI/Common: the buttons, icons and panels that every screen shares.

    python3 -m screens.common RESOURCES      (from art/)
"""
from . import atlas
from . import sprites as s

NAME = 'UI/Common'


def sheet():
    return [
        s.button('ButtonGreen', 'green'),
        s.button('ButtonGreenPressed', 'green', pressed=True),
        s.button('ButtonPink', 'pink'),
        s.button('ButtonPinkPressed', 'pink', pressed=True),
        s.button('ButtonPause', 'blue', 72, lip=6, icon=s.pause_icon(), shape='round'),
        s.button('ButtonRoundBlue', 'blue', 72, lip=6, shape='round'),
        s.pause(),
        s.coin(),
        s.panel(),
        s.pill(),
        s.focus_ring(),
        s.focus_ring_round(),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet())
