"""UI/Results: the screens after a run: the death screen's tally, totals, video rewards and the stage the
rider stands on; the high-score screen's burst, trophy and crown; confetti for both.

    python3 -m screens.results RESOURCES      (from art/)
"""
from . import atlas
from . import icons as i
from . import sprites as s
from .scenery import burst
from .svg import INK, ellipse, group, path, rect

NAME = 'UI/Results'
WIDTH = 2048
CONFETTI = ('#FF3D7A', '#FFC61A', '#12BFB8', '#1F6BFF', '#7A52E0')
ROUND = 80


def stage(name='Stage', width=280, height=96):
    """The round podium the run's rider stands on."""
    cx, top, rx, ry, depth = width / 2, 30, width / 2 - 8, 24, 26
    side = (f'M{cx - rx} {top}V{top + depth}A{rx} {ry} 0 0 0 {cx + rx} {top + depth}V{top}Z')
    body = ('<g filter="url(#lift)">' + path(side, '#5232AE') + '</g>'
            + ellipse(cx, top, rx, ry, 'url(#violet)', f'stroke="{INK}" stroke-width="{7:g}" paint-order="stroke"')
            + ellipse(cx, top, rx - 16, ry - 7, 'none', 'stroke="#fff" stroke-width="3" opacity=".35"')
            + ellipse(cx - rx * 0.35, top - ry * 0.35, rx * 0.3, ry * 0.18, '#fff', 'opacity=".3"'))
    return s.Sprite(name, width, height, body)


def confetti(n, colour):
    shapes = ['M-6-3H6V3H-6Z', 'M-5-5L5-5 0 5Z', 'M0-6A6 6 0 1 1 0 6A6 6 0 1 1 0-6Z', 'M-2-7H2V7H-2Z']
    art = path(shapes[n % len(shapes)], colour, 1.8)
    return s.Sprite(f'Confetti{n + 1}', 20, 20, group(art, 10, 10, 1, 20 * n))


def tally_row(name='TallyRow', width=96, height=56):
    """A lighter strip inside the dark tally panel, one per counted value."""
    r = height / 2 - 2
    body = rect(2, 2, width - 4, height - 4, r, '#FFFFFF', 'fill-opacity=".12" stroke="#fff" stroke-opacity=".2" stroke-width="2"')
    return s.Sprite(name, width, height, body, (r + 4, height / 2 - 2, r + 4, height / 2 - 2))


def sheet():
    sprinkles = [confetti(n, c) for n, c in enumerate(CONFETTI[:4])]
    return sprinkles + [
        s.panel('TallyPanel', 160, 32, face='url(#indigo)', rim='#7A64D0'),
        tally_row(),
        s.ribbon('BestBanner', 'gold', 320, 76),
        s.ribbon('NewHighScoreRibbon', 'pink', 360, 84, 38),
        s.icon('IconScore', i.medal(), 56),
        s.icon('IconDistance', i.flag(), 56),
        s.icon('IconGem', i.gem(), 52),
        s.icon('IconVideo', i.video(), 48),
        s.icon('IconCoinStack', i.coin_stack(), 64),
        s.icon('IconDoubleCoins', i.double_coins(), 64),
        s.icon('IconNoInternet', i.no_internet(), 48),
        s.icon('IconNoVideo', i.no_video(), 48),
        s.button('ButtonVideo', 'teal'),
        s.button('ButtonVideoPressed', 'teal', pressed=True),
        s.button('ButtonPlay', 'green', 336, 110, radius=30, lip=10),
        s.button('ButtonPlayPressed', 'green', 336, 110, radius=30, lip=10, pressed=True),
        s.icon('IconPlay', i.play(), 56),
        s.button('ButtonHome', 'orange', ROUND, lip=6, icon=group(i.home(), 0, 0, 0.92), shape='round'),
        s.button('ButtonRiders', 'pink', ROUND, lip=6, icon=group(i.riders(), 0, 0, 0.92), shape='round'),
        s.button('ButtonShop', 'pink', ROUND, lip=6, icon=group(i.shop(), 0, 0, 0.92), shape='round'),
        s.button('ButtonMissions', 'blue', ROUND, lip=6, icon=group(i.missions(), 0, 0, 0.85), shape='round'),
        stage(),
        burst('HighScoreBurst', 460, 18, '#FFE27A'),
        s.icon('Trophy', i.trophy(), 168, lifted=True),
        s.icon('Crown', i.crown(), 96, lifted=True),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
