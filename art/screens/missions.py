"""UI/Missions: mission rows and what they show (level stars, the skip button, the completed stamp),
the rank badges and the rank bar, shared by the pause, death, missions-complete and missions screens.

    python3 -m screens.missions RESOURCES      (from art/)
"""
from math import cos, pi, sin

from . import atlas
from . import icons as i
from . import sprites as s
from .svg import OUTLINE, circle, group, path, polygon, text

NAME = 'UI/Missions'
WIDTH = 2048
LEVELS = 4                     # a mission's levels, one to four stars
STAR_STEP = 30
BADGE_W, BADGE_H = 124, 112
SHIELD = 'M0-40L34-30V-2C34 20 18 34 0 42C-18 34-34 20-34-2V-30Z'
PLATE = 'M0-29L24-22V-3C24 13 13 23 0 29C-13 23-24 13-24-3V-22Z'
# One badge for a run of ranks: (face, deep, rim); each tier adds an ornament (see `rank_badge`).
TIERS = [
    ('#F2B27E', '#B8652F', '#FFE0C4'),     # bronze
    ('#EEF2FA', '#8E9BC0', '#FFFFFF'),     # silver
    ('#FFD84A', '#E08A00', '#FFF3B0'),     # gold
    ('#5FEAD6', '#0A8490', '#C8FFF6'),     # teal
    ('#6FC4FF', '#1F5FD8', '#D2EEFF'),     # blue
    ('#B99BFF', '#5A35C0', '#EDE4FF'),     # violet
    ('#FF8DB6', '#C0185C', '#FFE0EC'),     # pink
    ('#FF8A6E', '#C4281C', '#FFE0D6'),     # red
    ('#6D5BD6', '#2A1B52', '#B3A6FF'),     # midnight
    ('#E5A8FF', '#8A2EE0', '#FFF3B0'),     # amethyst
]


def level_stars(level):
    """The icon of a mission's level: `level` gold stars of four."""
    width = STAR_STEP * LEVELS + 12
    x0 = width / 2 - STAR_STEP * (LEVELS - 1) / 2
    body = ''.join(group(i.star(n < level), x0 + n * STAR_STEP, 19, 0.62) for n in range(LEVELS))
    return s.Sprite(f'MissionLevel{level}', width, 38, body)


def stamp(name='CompleteStamp', size=72):
    """The seal of a completed mission: a green rosette with a tick."""
    c = size / 2
    rosette = [(c + (c - 4 if k % 2 == 0 else c - 9) * x, c + (c - 4 if k % 2 == 0 else c - 9) * y)
               for k, (x, y) in enumerate(_circle_points(24))]
    body = ('<g filter="url(#shadow)">' + path(polygon(rosette), '#35C23A', OUTLINE) + '</g>'
            + circle(c, c, c - 15, 'none', 0, 'stroke="#fff" stroke-width="2.5" opacity=".7"')
            + group(i.check('#FFFFFF'), c, c + 1, 0.9))
    return s.Sprite(name, size, size, body)


def _circle_points(n):
    return [(sin(2 * pi * k / n), -cos(2 * pi * k / n)) for k in range(n)]


def _wings(deep, rim):
    wing = 'M-30-14C-48-16-56-2-50 14C-44 8-38 8-32 10Z'
    one = path(wing, deep, OUTLINE) + path('M-36-8C-46-8-50 0-48 8', 'none', 0, f'stroke="{rim}" stroke-width="2.5" opacity=".7"')
    return one + f'<g transform="scale(-1 1)">{one}</g>'


def _top_stars(count, rim):
    xs = {1: [0], 2: [-11, 11], 3: [-20, 0, 20]}[count]
    return ''.join(group(path(polygon(i.star_points(8, 3.6)), '#FFD84A', 2.5), x, -42 - (6 if x == 0 and count == 3 else 0))
                   for x in xs)


def rank_badge(tier):
    """Badge of one run of ranks: a shield whose ornaments grow with the tier; the game writes the number."""
    face, deep, rim = TIERS[tier - 1]
    crest = ''
    if tier >= 4:
        crest += _wings(deep, rim)
    art = (crest + path(SHIELD, face, OUTLINE) + path(PLATE, rim, 0, 'opacity=".55"')
           + path('M0-40L34-30V-2C34 20 18 34 0 42Z', deep, 0, 'opacity=".28"'))
    if tier == len(TIERS):
        art += group(i.crown(), 0, -44, 0.7)
    else:
        art += _top_stars((tier - 1) % 3 + 1, rim)
    art += i.shine(-16, -20, 5, 2.6, -30)
    return s.Sprite(f'RankBadge{tier:02d}', BADGE_W, BADGE_H, group(art, BADGE_W / 2, BADGE_H / 2 + 6, 0.98))


def more_coming_soon():
    """Every rank without a badge of its own: a grey shield with a question mark."""
    art = (path(SHIELD, '#C9CEDF', OUTLINE) + path(PLATE, '#E9ECF5', 0)
           + text('?', 0, 14, 44, '#8E9BC0', i.LOGO_FONT, 900) + i.shine(-16, -20, 5, 2.6, -30))
    return s.Sprite('RankBadgeMoreComingSoon', BADGE_W, BADGE_H, group(art, BADGE_W / 2, BADGE_H / 2 + 6, 0.98))


def sheet():
    return ([level_stars(n) for n in range(1, LEVELS + 1)]
            + [rank_badge(t) for t in range(1, len(TIERS) + 1)] + [
        more_coming_soon(),
        s.panel('MissionRow', 112, 20, height=96, face='#FFFFFF', rim='#EDE7FF'),
        s.icon('StarFull', i.star(True), 44),
        s.icon('StarEmpty', i.star(False), 44),
        s.button('ButtonSkip', 'orange', 120, 64, radius=16, lip=6),
        s.button('ButtonSkipPressed', 'orange', 120, 64, radius=16, lip=6, pressed=True),
        stamp(),
        s.trough('RankBarTrough', 300, 30),
        s.bar('RankBarFill', 'gold', 292, 22),
        s.icon('MultiplierStar', i.star(True), 80),
    ])


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
