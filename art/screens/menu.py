"""UI/Menu: the hub between runs: the logo, the play button, the hub's tiles and their icons, the wallet's
gem and plus button, the notification badge, the free-video buttons and the timed-event badge.

    python3 -m screens.menu RESOURCES      (from art/)
"""
from . import atlas
from . import icons as i
from . import sprites as s
from .logo import logo
from .scenery import burst
from .svg import INK, rect, text

NAME = 'UI/Menu'
WIDTH = 2048
TILES = ('orange', 'pink', 'blue', 'violet', 'teal', 'gold')
HUB_ICONS = {'IconShop': i.shop, 'IconRiders': i.riders, 'IconMissions': i.missions,
             'IconSettings': i.settings, 'IconEvents': i.events, 'IconGift': i.gift}


def fade(name='MenuFade', width=16, height=160):
    """The shade that rises behind the hub's bottom row; stretched across the screen."""
    defs = (f'<defs><linearGradient id="{name}g" x2="0" y2="1"><stop stop-color="{INK}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{INK}" stop-opacity=".6"/></linearGradient></defs>')
    return s.Sprite(name, width, height, defs + rect(0, 0, width, height, 0, f'url(#{name}g)'))


def sheet():
    tiles = [s.button(f'ButtonTile{c.title()}', c, 132, 114) for c in TILES]
    hub = [s.icon(name, draw(), 56) for name, draw in HUB_ICONS.items()]
    tokens = [s.icon(f'EventToken{n}', i.token(n), 56) for n in i.TOKENS]
    return tiles + hub + tokens + [
        logo(),
        s.button('ButtonPlay', 'green', 336, 110, radius=30, lip=10),
        s.button('ButtonPlayPressed', 'green', 336, 110, radius=30, lip=10, pressed=True),
        s.icon('IconPlay', i.play(), 56),
        s.icon('IconGem', i.gem(), 52),
        s.button('ButtonPlus', 'green', 47, 48, radius=10, lip=4, icon=i.plus(0.8)),
        s.badge('NotificationBadge', 'red', 36),
        s.badge('ClaimMarker', 'gold', 40, text('!', 0, 9, 26, '#fff', i.LOGO_FONT, 900, 2.5)),
        s.button('ButtonVideoGem', 'teal', 84, 84, radius=18, lip=7, icon=i.with_video(i.gem())),
        s.button('ButtonVideoCard', 'violet', 84, 84, radius=18, lip=7, icon=i.with_video(i.mystery_card())),
        s.button('ButtonNews', 'orange', 72, lip=6, icon=i.megaphone(), shape='round'),
        s.button('ButtonEvent', 'violet', 96, lip=7, shape='round'),
        s.icon('IconNoInternet', i.no_internet(), 48),
        s.icon('IconNoVideo', i.no_video(), 48),
        burst('EventGlow', 128, 12, '#FFE27A'),
        fade(),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
