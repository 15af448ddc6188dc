"""UI/Rewards: what events and mystery cards pay (coin heaps, gems, boosts, rockets, helmets, cards and
the collectable tokens), the mystery cards' back and face with the starburst behind them, and the
event screen's rung tile, link, level pill and countdown dial.

    python3 -m screens.rewards RESOURCES      (from art/)
"""
from math import cos, pi, sin

from . import atlas
from . import icons as i
from . import sprites as s
from .svg import INK, OUTLINE, circle, group, path, polygon, rect, text

NAME = 'UI/Rewards'
WIDTH = 2048
PICTURE = 160                  # every reward picture, square
CARD_W, CARD_H = 200, 284
DIAL = 120


def coin_heap(coins):
    """A heap that grows with the prize: one, three, six or ten coins."""
    spots = {1: [(0, 0, 1.0)],
             3: [(-12, 8, 0.72), (12, 8, 0.72), (0, -6, 0.8)],
             6: [(-16, 11, 0.58), (0, 13, 0.6), (16, 11, 0.58), (-8, 0, 0.62), (8, 0, 0.62), (0, -12, 0.66)],
             10: [(-18, 14, 0.5), (-6, 16, 0.5), (6, 16, 0.5), (18, 14, 0.5), (-12, 4, 0.54), (0, 5, 0.56),
                  (12, 4, 0.54), (-6, -6, 0.58), (6, -6, 0.58), (0, -16, 0.62)]}
    return ''.join(group(i.coin_face(), x, y, k) for x, y, k in spots[coins])


def rays(size, count=16, light='#FFE94A', deep='#FFB020'):
    """A starburst of alternating rays fading outwards, for prizes to stand in front of."""
    c = size / 2
    body = (f'<defs><radialGradient id="burst"><stop offset="0" stop-color="#fff" stop-opacity=".95"/>'
            f'<stop offset=".55" stop-color="{light}" stop-opacity=".55"/>'
            f'<stop offset="1" stop-color="{deep}" stop-opacity="0"/></radialGradient></defs>')
    for k in range(count):
        a, b = 2 * pi * k / count, 2 * pi * (k + 0.5) / count
        points = [(c, c), (c + c * sin(a), c - c * cos(a)), (c + c * sin(b), c - c * cos(b))]
        body += path(polygon(points), 'url(#burst)', 0, 'opacity=".9"' if k % 2 == 0 else 'opacity=".45"')
    return s.Sprite('Starburst', size, size, body + circle(c, c, c * 0.3, '#fff', 0, 'opacity=".35"'))


def card_back():
    """The face-down mystery card: violet, a rim of dots and a big question mark."""
    w, h = CARD_W, CARD_H
    body = ('<g filter="url(#shadow)">' + rect(6, 6, w - 12, h - 16, 22, INK) + '</g>'
            + rect(6 + OUTLINE, 6 + OUTLINE, w - 12 - 2 * OUTLINE, h - 16 - 2 * OUTLINE, 19, 'url(#violet)')
            + rect(20, 20, w - 40, h - 44, 14, 'none', 'stroke="#fff" stroke-width="4" stroke-dasharray="2 10" '
                   'stroke-linecap="round" opacity=".8"')
            + text('?', w / 2, h / 2 + 34, 120, '#FFE94A', i.LOGO_FONT, 900, 6)
            + group(path(polygon(i.star_points(14, 6)), '#FFE94A', 2.5), 40, 42)
            + group(path(polygon(i.star_points(10, 4.5)), '#fff', 2), w - 42, h - 56)
            + rect(14, 12, w - 28, 40, 16, '#fff', 'opacity=".18"'))
    return s.Sprite('CardBack', w, h, body)


def card_face():
    """A turned card: cream with a gold frame, for the prize to sit on."""
    w, h = CARD_W, CARD_H
    body = ('<g filter="url(#shadow)">' + rect(6, 6, w - 12, h - 16, 22, INK) + '</g>'
            + rect(6 + OUTLINE, 6 + OUTLINE, w - 12 - 2 * OUTLINE, h - 16 - 2 * OUTLINE, 19, 'url(#gold)')
            + rect(18, 18, w - 36, h - 40, 14, 'url(#cream)')
            + rect(26, 26, w - 52, (h - 56) * 0.6, 10, '#EDE4FF'))
    return s.Sprite('CardFace', w, h, body)


def dial_hand():
    """The countdown's hand, pointing right from the dial's centre."""
    c = DIAL / 2
    hand = path(f'M{c - 6} {c - 5}L{c + 40} {c - 2}Q{c + 44} {c} {c + 40} {c + 2}L{c - 6} {c + 5}Z', '#fff', 2.5)
    return s.Sprite('DialHand', DIAL, DIAL, hand + circle(c, c, 8, '#FF3D7A', 2.5))


def link():
    """The arrow between two rungs; the game tints it green once the rung above is claimed."""
    d = 'M-10-18H10V0H18L0 18-18 0H-10Z'
    return s.Sprite('RewardLink', 48, 56, group(path(d, '#DCD6F2', 3), 24, 28))


def pictures():
    return [
        s.icon('RewardCoin', coin_heap(6), PICTURE),
        s.icon('RewardGem', i.gem_pile(6), PICTURE),
        s.icon('RewardSuperBoost', i.super_boost(), PICTURE),
        s.icon('RewardDeathRocket', i.rocket(), PICTURE),
        s.icon('RewardHelmet', i.helmet(), PICTURE),
        s.icon('RewardMysteryCard', i.mystery_card(), PICTURE),
        s.icon('PrizeCoins1', coin_heap(1), PICTURE),
        s.icon('PrizeCoins2', coin_heap(3), PICTURE),
        s.icon('PrizeCoins3', coin_heap(6), PICTURE),
        s.icon('PrizeCoins4', coin_heap(10), PICTURE),
    ] + [s.icon(f'Token{kind}', i.token(number), PICTURE)
         for kind, number in (('Erica', 1), ('Bubbles', 2), ('Corey', 3), ('EricaBike', 4),
                              ('BubblesBike', 5), ('CoreyBike', 1))]


def sheet():
    return pictures() + [
        rays(512),
        card_back(),
        card_face(),
        s.panel('RewardTile', 128, 24, height=112, face='url(#cream)', rim='#fff'),
        link(),
        s.chip('LevelPill', 'indigo', 140, 64),
        s.ring('DialTrack', 'gold', DIAL, 16, track=True),
        s.ring('DialFill', 'gold', DIAL, 16),
        dial_hand(),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
