"""UI/Hub: the tab bar of the missions hub and the daily-task tab (lit and idle tabs, the back button and
their icons) and the daily word's day tiles with their tick.

    python3 -m screens.hub RESOURCES      (from art/)
"""
from . import atlas
from . import icons as i
from . import sprites as s
from .svg import INK, group, path, rect, text

NAME = 'UI/Hub'
WIDTH = 1024


def back_arrow():
    d = 'M-4-17L-21 0-4 17V7H19V-7H-4Z'
    return path(d, '#fff', 3)


def daily():
    """A calendar page with a letter on it: the word of the day."""
    page = path(i.rounded(-19, -15, 38, 36, 7), '#fff', 3)
    top = path('M-19-8a7 7 0 0 1 7-7H12a7 7 0 0 1 7 7Z', i.ORANGE, 0)
    rings = ''.join(rect(x - 2.5, -21, 5, 11, 2.5, '#fff', f'stroke="{INK}" stroke-width="5" paint-order="stroke"')
                    for x in (-9, 9))
    return page + top + rings + text('A', 0, 16, 22, i.VIOLET, i.LOGO_FONT, 900, 0)


def tick():
    return s.Sprite('DayTick', 72, 72, s.badge('x', 'green', 72, group(i.check('#fff'), 0, 0, 0.8)).body)


def sheet():
    return [
        s.button('TabLit', 'gold', 240, 112, radius=24, lip=8),
        s.button('TabIdle', 'blue', 240, 112, radius=24, lip=8),
        s.button('ButtonBack', 'pink', 112, shape='round', icon=group(back_arrow(), 0, 0, 1.1), lip=8),
        s.icon('IconMissions', i.missions(), 64),
        s.icon('IconDaily', daily(), 64),
        s.icon('IconTrophy', i.trophy(), 64),
        s.panel('DayTile', 112, 22, height=144, face='url(#cream)', rim='#fff'),
        s.panel('DayTileGold', 112, 22, height=144, face='url(#gold)', rim='#FFF3B0'),
        tick(),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
