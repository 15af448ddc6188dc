"""UI/Shop: the store screens' own pictures: the backdrop behind the shop, the rider selection and
the settings, the shop's rows with their item icons, level pips and stock badge, the selection's
cards, ticks, padlock, tabs and pedestal, the settings' switches and link icons, and the offers'
reward icons.

    python3 -m screens.shop RESOURCES      (from art/)
"""
from . import atlas
from . import icons as i
from . import sprites as s
from .scenery import _linear, _radial, rays
from .svg import INK, circle, ellipse, group, path, rect, text

NAME = 'UI/Shop'
WIDTH = 2048
BACK_W, BACK_H = 270, 480
TILES = {'TileSky': 'sky', 'TileOrange': 'orange', 'TilePink': 'pink', 'TileViolet': 'violet',
         'TileRed': 'red', 'TileTeal': 'teal', 'TileGold': 'gold', 'TileBlue': 'blue'}
ITEM_ICONS = {'IconSuperBoost': i.super_boost, 'IconHelmet': i.helmet, 'IconBonusBlast': i.rocket,
              'IconMysteryCard': i.mystery_card, 'IconMagnet': i.magnet, 'IconDoubleJump': i.double_jump,
              'IconScoreDoubler': i.multiplier, 'IconGlider': i.glider, 'IconCoinStack': i.coin_stack,
              'IconGemPile': lambda: i.gem_pile(3), 'IconLock': i.lock, 'IconShield': i.shield,
              'IconEvents': i.events, 'IconRiders': i.riders, 'IconBoard': lambda: i.skateboard(0.95),
              'IconGift': i.gift, 'IconHeart': i.heart}
EVENT_TOKENS = {68: 5, 69: 4, 70: 2, 71: 3, 72: 1}    # the event icon's frames, by sprite id


def backdrop(name='Backdrop'):
    """Deep violet at the top to sky blue below, rays from behind the title and soft light spots."""
    defs = ('<defs>' + _linear('shopsky', [(0, '#3A2391', 1), (0.5, '#5A3FD8', 1), (1, '#2C8CF0', 1)])
            + _radial('shopglow', [(0, '#FFFFFF', 0.5), (0.5, '#B99BFF', 0.2), (1, '#B99BFF', 0)]) + '</defs>')
    dots = ''.join(circle(x, y, r, '#FFFFFF', 0, f'opacity="{o:g}"')
                   for x, y, r, o in ((40, 90, 3, .35), (230, 60, 2, .4), (200, 150, 4, .18), (30, 260, 5, .12),
                                      (250, 320, 3, .2), (60, 400, 2, .3), (140, 440, 6, .08), (110, 30, 2, .35)))
    body = (defs + rect(0, 0, BACK_W, BACK_H, 0, 'url(#shopsky)')
            + rays(BACK_W / 2, 70, 20, 520, 0.06, '#FFFFFF', 0.07)
            + ellipse(BACK_W / 2, 70, 170, 120, 'url(#shopglow)') + dots)
    return s.Sprite(name, BACK_W, BACK_H, body)


def pip(name, full):
    w, h = 18, 24
    if full:
        body = (rect(1.5, 1.5, w - 3, h - 3, 5, 'url(#gold)', f'stroke="{INK}" stroke-width="3"')
                + rect(4.5, 4, w - 9, 5, 2.5, '#FFFFFF', 'opacity=".55"'))
    else:
        body = rect(1.5, 1.5, w - 3, h - 3, 5, '#3D2F75', f'stroke="{INK}" stroke-width="3" opacity=".55"')
    return s.Sprite(name, w, h, body)


def tick(name, colour):
    return s.badge(name, colour, 40, group(i.check('#FFFFFF'), 0, 0, 0.6))


def switch(name, on):
    """A capsule switch: green with its knob right when on, dim with it left when off."""
    w, h = 112, 56
    r = h / 2 - 3
    track = rect(3, 3, w - 6, h - 6, r, 'url(#green)' if on else '#3D2F75', f'stroke="{INK}" stroke-width="3.5"')
    x = w - h / 2 if on else h / 2
    knob = (circle(x, h / 2 + 1.5, r - 5, INK) + circle(x, h / 2, r - 5, '#FFFFFF')
            + ellipse(x - 5, h / 2 - 7, 7, 3.5, '#FFFFFF', 'opacity=".9"'))
    word = text('ON' if on else 'OFF', w / 2 - 14 if on else w / 2 + 14, h / 2 + 7, 20, '#FFFFFF',
                i.LOGO_FONT, 900, 0, 'opacity=".85"')
    return s.Sprite(name, w, h, track + rect(8, 6, w - 16, 10, 5, '#FFFFFF', 'opacity=".18"') + word + knob)


def turned_arrow(turn):
    return group(i.arrow(), 0, 0, 0.8, turn)


def mail():
    envelope = path(i.rounded(-20, -14, 40, 28, 5), '#FFFFFF', 3)
    return envelope + f'<path d="M-18-11L0 3 18-11" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'


def page():
    sheet = path('M-14-20H8L16-12V20H-14Z', '#FFFFFF', 3) + path('M8-20V-12H16Z', '#D5DFF2', 2)
    lines = ''.join(rect(-9, y, 18, 3, 1.5, '#8A84B8') for y in (-8, -1, 6, 13))
    return sheet + lines


def gamepad():
    body = path('M-20-4C-20-12-14-14-8-14H8C14-14 20-12 20-4L22 10C22 16 16 18 12 12L8 7H-8L-12 12C-16 18-22 16-22 10Z',
                '#FFFFFF', 3)
    cross = rect(-14, -5, 10, 4, 1, INK) + rect(-11, -8, 4, 10, 1, INK)
    buttons = circle(9, -6, 2.6, i.RED) + circle(14, -2, 2.6, i.GREEN)
    return body + cross + buttons


def sheet():
    tiles = [s.button(name, colour, 72, 72, radius=18, lip=6) for name, colour in TILES.items()]
    item_icons = [s.icon(name, draw(), 64) for name, draw in ITEM_ICONS.items()]
    event_icons = [s.icon(f'EventIcon{frame}', i.token(number), 64) for frame, number in EVENT_TOKENS.items()]
    link_icons = [s.icon('IconMail', mail(), 48), s.icon('IconPage', page(), 48),
                  s.icon('IconGamepad', gamepad(), 48)]
    return tiles + item_icons + event_icons + link_icons + [
        backdrop(),
        s.panel('RowCard', 112, 26, face='url(#cream)'),
        s.panel('CardFrame', 96, 22, face='#FFFFFF', rim='#EDE7FF'),
        s.panel('CardSelected', 96, 22, face='#FFF6CC', rim='#FFC61A'),
        s.panel('CardEvent', 96, 22, face='#E9E0FF', rim='#B99BFF'),
        s.panel('PanelDark', 96, 24, face='#2E2266', rim='#4B3A96'),
        pip('PipEmpty', False),
        pip('PipFull', True),
        s.chip('StockBadge', 'pink', 56, 34),
        tick('TickGreen', 'green'),
        tick('TickGrey', 'silver'),
        s.button('ButtonBack', 'blue', 80, lip=6, icon=turned_arrow(-90), shape='round'),
        s.button('ArrowLeft', 'violet', 64, lip=5, icon=group(turned_arrow(-90), 0, 0, 0.8), shape='round'),
        s.button('ArrowRight', 'violet', 64, lip=5, icon=group(turned_arrow(90), 0, 0, 0.8), shape='round'),
        s.button('TabOn', 'pink', 200, 76, radius=22, lip=7),
        s.button('TabOff', 'indigo', 200, 76, radius=22, lip=7),
        s.button('OutfitOn', 'gold', 72, 72, radius=18, lip=6),
        s.button('OutfitOff', 'silver', 72, 72, radius=18, lip=6),
        s.button('ButtonEvent', 'violet', 200, 76, radius=22, lip=7),
        s.button('ButtonLink', 'blue', 176, 72, radius=20, lip=7),
        switch('SwitchOn', True),
        switch('SwitchOff', False),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
