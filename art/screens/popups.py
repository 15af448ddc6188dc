"""UI/Popups: dialogs over the game and the screens' shared overlays: panels, title ribbons, wide
buttons of every colour, round icon buttons, the revive prompt's ring and bar, gem packs, the advert
tag of a message box, the dim backdrop and the two halves of the paint splat.

    python3 -m screens.popups RESOURCES      (from art/)
"""
from . import atlas
from . import icons as i
from . import sprites as s
from .scenery import paint_splat, shadow
from .svg import group

NAME = 'UI/Popups'
WIDTH = 2048
WIDE = ('blue', 'orange', 'violet', 'red', 'teal', 'gold', 'silver')
ROUND = 80                     # a round icon button across, shadow included
ROUND_BUTTONS = {              # name: (colour, icon)
    'ButtonResume': ('green', i.play()),
    'ButtonHome': ('orange', i.home()),
    'ButtonSettings': ('violet', i.settings('#1F6BFF')),
    'ButtonShop': ('pink', i.shop()),
    'ButtonRiders': ('pink', i.riders()),
    'ButtonSoundOn': ('blue', i.speaker(True)),
    'ButtonSoundOff': ('blue', i.speaker(False)),
    'ButtonMusicOn': ('blue', i.music(True)),
    'ButtonMusicOff': ('blue', i.music(False)),
}
GEM_PACKS = {'GemPackSmall': 1, 'GemPackMedium': 3, 'GemPackLarge': 6}


def round_buttons():
    out = []
    for name, (colour, art) in ROUND_BUTTONS.items():
        face = group(art, 0, 0, 0.92)
        out += [s.button(name, colour, ROUND, lip=6, icon=face, shape='round'),
                s.button(name + 'Pressed', colour, ROUND, lip=6, icon=face, shape='round', pressed=True)]
    return out


def wide_buttons():
    return [s.button(f'Button{c.title()}{state}', c, pressed=state == 'Pressed')
            for c in WIDE for state in ('', 'Pressed')]


def advert_tag(name='AdvertTag', width=84, height=36):
    """The mark of a box that offers a video: a gold chip with a camera at its left end."""
    tag = s.chip(name, 'gold', width, height)
    tag.body += group(i.video(), height * 0.62, height / 2, 0.48)
    left, bottom, right, top = tag.border
    tag.border = (height * 1.1, bottom, right, top)
    return tag


def sheet():
    packs = [s.icon(name, i.gem_pile(n), 72) for name, n in GEM_PACKS.items()]
    return round_buttons() + wide_buttons() + packs + [
        s.panel('PanelPopup', 160, 34),
        s.panel('PanelInset', 80, 18, face='#EAE3FF', rim='#D6CBF6'),
        s.panel('PanelCard', 72, 16, face='#FFFFFF', rim='#EDE7FF'),
        s.ribbon('RibbonViolet', 'violet'),
        s.ribbon('RibbonPink', 'pink'),
        s.ribbon('RibbonGold', 'gold'),
        s.button('ButtonClose', 'red', 64, lip=5, icon=i.cross(size=9), shape='round'),
        s.icon('IconPlay', i.play(), 48),
        s.icon('IconCheck', i.check(), 48),
        s.icon('IconCross', i.cross('#F5302E'), 48),
        s.icon('IconGem', i.gem(), 48),
        s.icon('IconVideo', i.video(), 48),
        s.icon('IconNoInternet', i.no_internet(), 48),
        s.icon('IconNoVideo', i.no_video(), 48),
        s.icon('IconClock', i.clock(), 48),
        s.icon('IconHeart', i.heart(), 120, lifted=True),
        s.ring('ReviveRing', 'green', 176, 14),
        s.ring('ReviveRingTrack', 'green', 176, 14, track=True),
        s.trough('ReviveBarTrough', 300, 28),
        s.bar('ReviveBarFill', 'green', 292, 20),
        advert_tag(),
        shadow(),
        paint_splat('PaintSplatTop', 1, False),
        paint_splat('PaintSplatBottom', 2, True),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
