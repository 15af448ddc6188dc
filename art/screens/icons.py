"""Icons of the screens, each drawn about (0, 0) to fit a 48-pixel box (from -24 to 24).

Compound shapes are drawn as silhouettes (every outline under every fill) so that they read as one
piece; colours are the palette of the buttons.
"""
from math import cos, pi, sin

from .sprites import BOLT, coin_face
from .svg import INK, OUTLINE, circle, ellipse, group, path, polygon, rect, silhouette, text

WHITE = '#FFFFFF'
GOLD, GOLD_DARK = '#FFC61A', '#F08A00'
RED, ORANGE, PINK = '#F5302E', '#FF7A14', '#FF3D7A'
BLUE, SKY, TEAL, MINT = '#1F6BFF', '#55C8FF', '#12BFB8', '#6FDDB8'
VIOLET, LILAC = '#7A52E0', '#B79AF2'
GREEN = '#22B040'
SKIN = '#F7B283'
SHADE = '#3D2F75'      # the dim fill of something not yet earned
LOGO_FONT = "'M PLUS 2'"


def rounded(x, y, w, h, r):
    """Path data of a rounded rectangle, for silhouettes."""
    return (f'M{x + r:g} {y:g}H{x + w - r:g}A{r:g} {r:g} 0 0 1 {x + w:g} {y + r:g}V{y + h - r:g}'
            f'A{r:g} {r:g} 0 0 1 {x + w - r:g} {y + h:g}H{x + r:g}A{r:g} {r:g} 0 0 1 {x:g} {y + h - r:g}'
            f'V{y + r:g}A{r:g} {r:g} 0 0 1 {x + r:g} {y:g}Z')


def disc(cx, cy, r):
    return f'M{cx - r:g} {cy:g}a{r:g} {r:g} 0 1 0 {2 * r:g} 0a{r:g} {r:g} 0 1 0 {-2 * r:g} 0Z'


def star_points(outer, inner, x=0.0, y=0.0, points=5):
    return [(x + (outer if i % 2 == 0 else inner) * sin(i * pi / points),
             y - (outer if i % 2 == 0 else inner) * cos(i * pi / points)) for i in range(2 * points)]


def shine(x, y, rx, ry, turn=-30):
    return group(ellipse(0, 0, rx, ry, WHITE, 'opacity=".85"'), x, y, 1, turn)


# Currency

def coin():
    return coin_face()


def gem(scale=1.0):
    body = (path('M-12-15H12L21-4 0 19-21-4Z', '#B04CFF', 3)
            + '<path d="M-12-15H12L21-4H-21Z" fill="#E0A8FF"/><path d="M-8-4H8L0 19Z" fill="#CB7BFF"/>'
            '<path d="M0-15L8-4H-8Z" fill="#fff"/><path d="M8-4H21L0 19Z" fill="#8A2EE0"/>')
    return group(body, 0, 0, scale)


def bolt(fill='#FFF6A8', scale=1.0):
    return f'<path d="{BOLT}" fill="{fill}" transform="scale({scale:g})"/>'


def plus(size=1.0):
    d = 'M-3.5-11h7v7.5h7.5v7h-7.5v7.5h-7v-7.5h-7.5v-7h7.5z'
    return group(path(d, WHITE, 2.2), 0, 0, size)


def gem_pile(count):
    """Packs of gems for the shop rows: one, three or six, heaped."""
    spots = {1: [(0, 0, 1.0)],
             3: [(-11, 6, 0.7), (11, 6, 0.7), (0, -4, 0.85)],
             6: [(-15, 9, 0.55), (0, 11, 0.6), (15, 9, 0.55), (-8, -2, 0.62), (8, -2, 0.62), (0, -13, 0.66)]}
    return ''.join(group(gem(), x, y, s) for x, y, s in spots[count])


def coin_stack():
    """A heap of coins: the big coin reward."""
    edge = ''.join(ellipse(0, y, 17, 6, GOLD_DARK, f'stroke="{INK}" stroke-width="5" paint-order="stroke"')
                   + ellipse(0, y - 2, 17, 6, GOLD) for y in (16, 9, 2))
    return group(edge, -6, 2) + group(coin_face(), 8, -6, 0.62)


def double_coins():
    return group(coin_face(), -7, 4, 0.7) + group(coin_face(), 7, -4, 0.7)


# Hub

def shop():
    handle = 'M-10-10v-5a10 10 0 0 1 20 0v5'
    return (f'<path d="{handle}" fill="none" stroke="{INK}" stroke-width="9"/>'
            f'<path d="{handle}" fill="none" stroke="#fff" stroke-width="3.5"/>'
            + path('M-19-10H19L23 22H-23Z', WHITE, 3) + group(bolt(ORANGE), 0, 6, 1.2))


def riders():
    return (circle(0, 3, 20, SKIN, 3) + path('M-21-3a21 21 0 0 1 42 0Z', '#14CFC4', 3)
            + path('M4-7H29q3 5-2 6H4Z', '#FFC61A', 2.5) + circle(-8, 7, 3, INK) + circle(8, 7, 3, INK)
            + f'<path d="M-6 13q6 9 12 0z" fill="{INK}"/>' + ellipse(-13, 12, 3.5, 2.2, '#FF8A9A', 'opacity=".8"')
            + ellipse(13, 12, 3.5, 2.2, '#FF8A9A', 'opacity=".8"'))


def missions():
    ticks = ''.join(f'<path d="M-13 {y}l3 3 5-7" fill="none" stroke="{GREEN}" stroke-width="3.5" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>' + rect(0, y - 2.5, 14, 4, 2, '#8A84B8')
                    for y in (-6, 5, 16))
    return path('M-19-20H19V23H-19Z', WHITE, 3) + path('M-9-25H9V-16H-9Z', GOLD, 2.5) + ticks


def settings(hub=VIOLET):
    teeth = 'L'.join(f'{r * cos(i * pi / 4 + d):.1f} {r * sin(i * pi / 4 + d):.1f}'
                     for i in range(8) for r, d in ((17, -.27), (23.5, -.15), (23.5, .15), (17, .27)))
    return path('M' + teeth + 'Z', WHITE, 3) + circle(0, 0, 6, hub, 3)


def events():
    """A calendar page with a star: the timed events."""
    page = silhouette([(rounded(-19, -15, 38, 36, 7), WHITE)], 3)
    rings = ''.join(rect(x - 2.5, -21, 5, 11, 2.5, WHITE, f'stroke="{INK}" stroke-width="5" paint-order="stroke"')
                    for x in (-9, 9))
    return (page + path('M-19-8V-8a7 7 0 0 1 7-7H12a7 7 0 0 1 7 7Z', RED, 0) + rings
            + path(polygon(star_points(11, 5, 0, 7)), GOLD, 2.5))


def gift():
    body = silhouette([(rounded(-17, -3, 34, 24, 4), PINK), (rounded(-21, -12, 42, 11, 4), '#FF6E9C')], 3)
    ribbon = rect(-4, -12, 8, 33, 1, GOLD)
    bow = silhouette([('M0-12C-6-24-20-22-14-13Z', GOLD), ('M0-12C6-24 20-22 14-13Z', GOLD)], 2.5)
    return body + ribbon + bow + circle(0, -12, 3.5, GOLD_DARK, 2)


def megaphone():
    cone = silhouette([('M-16-6L10-18V16L-16 6Z', WHITE), (rounded(-22, -8, 9, 16, 3), ORANGE),
                       ('M-12 5l4 13h7l-3-11Z', ORANGE)], 3)
    waves = ''.join(f'<path d="M{x} {-r}q{r * 0.55} {r} 0 {2 * r}" fill="none" stroke="{INK}" stroke-width="7" '
                    f'stroke-linecap="round"/><path d="M{x} {-r}q{r * 0.55} {r} 0 {2 * r}" fill="none" '
                    f'stroke="#fff" stroke-width="3" stroke-linecap="round"/>' for x, r in ((15, 7), (20, 12)))
    return cone + waves


def play():
    return path('M-9-14L15 0-9 14Z', WHITE, 3.5)


def video(accent=RED):
    """A film camera: the rewarded videos."""
    body = silhouette([(rounded(-21, -12, 29, 24, 6), WHITE), ('M7-5L21-13V13L7 5Z', WHITE)], 3)
    return body + path('M-11-6L-1 0-11 6Z', accent, 0)


def with_video(body, scale=1.0):
    """An icon with a small camera badge: a reward for watching a video."""
    badge = circle(0, 0, 11, '#FFFFFF', OUTLINE * 0.8) + group(video(), 0, 0, 0.36)
    return group(body, -3, -3, scale * 0.9) + group(badge, 13, 13)


def slashed(body):
    """Something not to be had now: a red bar across it."""
    bar = '<path d="M-20-20L20 20" stroke="{c}" stroke-width="{w}" stroke-linecap="round"/>'
    return body + bar.format(c=INK, w=11) + bar.format(c=RED, w=5)


def no_video():
    return slashed(group(video('#8A84B8'), 0, 0, 0.9))


def no_internet():
    arcs = ''.join(f'<path d="M{-r} {6 - r * 0.55}a{r} {r} 0 0 1 {2 * r} 0" fill="none" stroke="{c}" '
                   f'stroke-width="{w}" stroke-linecap="round"/>'
                   for r in (20, 13) for c, w in ((INK, 11), ('#D5DFF2', 4.5)))
    return slashed(arcs + circle(0, 11, 4, '#D5DFF2', 3))


def mystery_card():
    card = group(silhouette([(rounded(-15, -20, 30, 40, 6), VIOLET)], 3)
                 + rect(-11, -16, 22, 32, 4, 'none', 'stroke="#fff" stroke-width="2" opacity=".6"')
                 + text('?', 0, 10, 28, WHITE, LOGO_FONT, 900, 2.5), 0, 0, 1, 8)
    return card + group(path(polygon(star_points(6, 2.6)), GOLD, 2), -15, -17)


def clock():
    hands = f'<path d="M0-10V0l7 5" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
    return circle(0, 0, 19, WHITE, 3) + circle(0, 0, 15, 'none', 0, f'stroke="{SKY}" stroke-width="2.5"') + hands


def check(fill=GREEN):
    d = 'M-14 1l9 9 19-20'
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')


def cross(fill=WHITE, size=12):
    d = f'M{-size} {-size}L{size} {size}M{size} {-size}L{-size} {size}'
    return (f'<path d="{d}" stroke="{INK}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="{fill}" stroke-width="6" stroke-linecap="round"/>')


def home():
    house = silhouette([('M-20 0L0-19 20 0H15V19H-15V0Z', WHITE), (rounded(8, -18, 7, 12, 1.5), WHITE)], 3)
    return house + rect(-5, 5, 10, 14, 2, ORANGE)


def speaker(on=True):
    cone = path('M-19-7H-10L1-16V16L-10 7H-19Z', WHITE, 3)
    if not on:
        return cone + group(cross(RED, 5.5), 12, 0)
    waves = ''.join(f'<path d="M{x} {-r}q{r * 0.6} {r} 0 {2 * r}" fill="none" stroke="{c}" stroke-width="{w}" '
                    'stroke-linecap="round"/>' for x, r in ((7, 6), (12, 12)) for c, w in ((INK, 8), (WHITE, 3.5)))
    return cone + waves


def music(on=True):
    note = silhouette([('M-9-12L15-18V-11L-9-5Z', WHITE), (rounded(-9, -12, 5, 26, 2.5), WHITE),
                       (rounded(10, -18, 5, 26, 2.5), WHITE), (disc(-11, 13, 6.5), WHITE), (disc(8, 8, 6.5), WHITE)], 3)
    return note if on else slashed(note)


# Play screen

def magnet():
    shape = (path('M-20-18H-7V2a7 7 0 0 0 14 0V-18H20V2a20 20 0 0 1-40 0Z', RED, 3)
             + rect(-20, -18, 13, 9, 0, WHITE) + rect(7, -18, 13, 9, 0, WHITE)
             + ellipse(-13, 0, 2.5, 6, WHITE, 'opacity=".45"'))
    return group(shape, 0, 2, 0.95, 30)


def helmet():
    shell = silhouette([('M-21 9C-21-9-10-19 2-19C14-19 22-9 22 4V9Z', RED),
                        ('M-23 6H24L22 12H-21Z', '#C41E30')], 3)
    vents = ''.join(rect(x, -15 + abs(x) * 0.2, 4, 10, 2, '#FF8A7A') for x in (-8, -1, 6))
    strap = f'<path d="M-10 12Q0 24 10 12" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'
    return group(strap + shell + vents + shine(-12, -5, 4, 2.2, -50), 0, 1)


def double_jump():
    """Two chevrons, one over the other: jump, and jump again."""
    chevron = 'M-16 {y}L0 {t}L16 {y}'
    return ''.join(f'<path d="{chevron.format(y=y, t=y - 15)}" fill="none" stroke="{c}" stroke-width="{w}" '
                   'stroke-linecap="round" stroke-linejoin="round"/>'
                   for y in (18, 1) for c, w in ((INK, 14), (WHITE if y == 1 else MINT, 7)))


def multiplier():
    burst = path(polygon(star_points(23, 16, points=8)), PINK, 3)
    return burst + text('x2', 0, 8.5, 22, WHITE, LOGO_FONT, 900, 2.5)


def super_boost():
    """A flame with a bolt in it: the boost at the start of a run."""
    flame = path('M0-23C6-14 17-8 16 5C15 16 8 22 0 22C-8 22-16 16-16 5C-16-3-10-6-8-12C-5-6-3-4-1-4C-2-10-2-16 0-23Z',
                 ORANGE, 3)
    core = path('M0-6C4 0 9 4 8 11C7 16 4 18 0 18C-4 18-8 16-8 11C-8 6-4 3 0-6Z', GOLD, 0)
    return flame + core + group(bolt(WHITE), 0, 9, 0.9)


def rocket():
    parts = [('M0-23C9-15 10-2 8 10H-8C-10-2-9-15 0-23Z', WHITE),
             ('M-8 1L-16 14V18L-8 13Z', RED), ('M8 1L16 14V18L8 13Z', RED), ('M-4 10H4V16H-4Z', RED)]
    flame = path('M-5 17Q0 32 5 17Z', ORANGE, 2.5)
    body = flame + silhouette(parts, 3) + path('M0-23C4-19 6-16 7-13H-7C-6-16-4-19 0-23Z', RED, 0)
    return group(body + circle(0, -3, 4.5, SKY, 2.5), 0, 0, 1, 40)


def glider():
    """A hang-glider's wing from above, striped, pointing the way it flies."""
    wing = 'M0-18L24 12Q12 5 0 7Q-12 5-24 12Z'
    stripes = path('M0-18L9 8Q4.5 6.6 0 7Z', WHITE, 0) + path('M0-18L-9 8Q-4.5 6.6 0 7Z', GOLD, 0)
    return path(wing, TEAL, 3) + stripes + rect(-1.5, -14, 3, 21, 1.5, INK, 'opacity=".6"')


def arrow():
    """A chunky arrow pointing up, with speed marks behind it; turned for the other directions."""
    shape = silhouette([('M0-23L19-3H8V14H-8V-3H-19Z', WHITE)], 3.5)
    marks = ''.join(rect(x - 2.5, 18, 5, h, 2.5, WHITE, 'opacity=".8"') for x, h in ((-5, 5), (5, 5)))
    return shape + path('M-8-3H-19L0-23Z', '#D5DFF2', 0, 'opacity=".7"') + marks


def hand():
    """A gloved hand pointing up with its index finger."""
    parts = [(rounded(-11, -2, 24, 22, 9), WHITE), (rounded(-10, -24, 9.5, 30, 4.75), WHITE),
             (rounded(-1, -8, 8.5, 14, 4.25), WHITE), (rounded(6.5, -6, 8, 13, 4), WHITE),
             ('M-11 6L-20-2Q-22 3-18 8L-11 16Z', WHITE), (rounded(-10, 18, 22, 7, 2), TEAL)]
    return silhouette(parts, 3) + ellipse(-5.3, -19, 2, 3, '#D5DFF2')


def tap():
    rings = ''.join(circle(-5, -20, r, 'none', 0, f'stroke="#fff" stroke-width="3" opacity="{o}"')
                    for r, o in ((9, .9), (15, .5)))
    return rings + group(hand(), 2, 6, 0.8)


def tilt():
    phone = group(silhouette([(rounded(-11, -19, 22, 38, 5), INK)], 3) + rect(-8, -15, 16, 28, 2, SKY)
                  + circle(0, 16, 1.6, '#8A84B8'), 0, 3, 0.9, 20)
    arc = 'M-19-13Q0-29 19-13'
    heads = 'M-23-18L-19-13-13-15M23-18L19-13 13-15'
    stroke = '<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'
    return phone + ''.join(stroke.format(d=d, c=c, w=w) for c, w in ((INK, 9), (WHITE, 4)) for d in (arc, heads))


# Stars, ranks and results

def star(full=True):
    if full:
        return path(polygon(star_points(21, 10)), GOLD, 3) + shine(-6, -7, 4, 2.2)
    return path(polygon(star_points(21, 10)), SHADE, 3) + path(polygon(star_points(14, 6.5, 0, 1)), '#4E3F8A', 0)


def crown():
    shape = silhouette([('M-21 12L-24-12-11 0 0-18 11 0 24-12 21 12Z', GOLD), (rounded(-21, 10, 42, 9, 3), GOLD_DARK)], 3)
    jewels = circle(0, 2, 4, RED, 2) + circle(-12, 6, 3, SKY, 2) + circle(12, 6, 3, SKY, 2)
    return shape + jewels + shine(-14, -2, 3, 1.6, -50)


def trophy():
    cup = silhouette([('M-16-20H16V-6A16 16 0 0 1-16-6Z', GOLD), ('M-5 8H5V14H-5Z', GOLD_DARK),
                      (rounded(-13, 13, 26, 8, 2.5), GOLD_DARK),
                      ('M-16-15H-23V-10C-23-1-17 2-12 2L-12-3C-16-3-18-6-18-10V-10H-16Z', GOLD),
                      ('M16-15H23V-10C23-1 17 2 12 2L12-3C16-3 18-6 18-10V-10H16Z', GOLD)], 3)
    shade = path('M6-20H16V-6A16 16 0 0 1 4 9.5C9 4 8-8 6-20Z', GOLD_DARK, 0, 'opacity=".45"')
    rim = rect(-16, -20, 32, 4, 2, '#FFE98A')
    gleam = rect(-12, -15, 4, 14, 2, WHITE, 'opacity=".7"')
    return (cup + shade + rim + gleam + path(polygon(star_points(7, 3, 0, -8)), WHITE, 0)
            + rect(-9, 15, 18, 3, 1.5, GOLD, 'opacity=".8"'))


def flag():
    """A chequered flag: distance."""
    cloth = 'M-12-20C-4-24 4-16 18-20V2C4 6-4-2-12 2Z'
    checks = ''.join(rect(-12 + 7.5 * i, -20 + 7.3 * j, 7.5, 7.3, 0, INK) for i in range(4) for j in range(3)
                     if (i + j) % 2 == 0)
    clip = f'<clipPath id="flagcloth"><path d="{cloth}"/></clipPath>'
    return (clip + path(cloth, WHITE, 3) + f'<g clip-path="url(#flagcloth)">{checks}</g>'
            + rect(-16.5, -22, 5, 44, 2.5, '#8A84B8', f'stroke="{INK}" stroke-width="5" paint-order="stroke"'))


def medal():
    """The score: a gold star medal on a ribbon."""
    straps = silhouette([('M-12-22H-3L4-6H-5Z', BLUE), ('M12-22H3L-4-6H5Z', PINK)], 2.5)
    return straps + circle(0, 6, 14, GOLD, 3) + path(polygon(star_points(9, 4, 0, 6)), WHITE, 0)


def shield():
    body = path('M0-22L19-15V-1C19 11 10 19 0 23C-10 19-19 11-19-1V-15Z', TEAL, 3)
    return body + path('M0-17L14-12V-1C14 8 8 14 0 18Z', WHITE, 0, 'opacity=".25"') + group(check(WHITE), 0, 1, 0.7)


def heart():
    shape = path('M0 20C-30 2-22-22 0-10C22-22 30 2 0 20Z', RED, 3)
    return shape + shine(-9, -8, 4.5, 2.6, -40) + group(bolt(GOLD), 1, 2, 0.9)


def lock():
    shackle = '<path d="M-9-4V-10a9 9 0 0 1 18 0V-4" fill="none" stroke="{c}" stroke-width="{w}"/>'
    return (shackle.format(c=INK, w=11) + shackle.format(c='#D5DFF2', w=4.5)
            + path(rounded(-14, -5, 28, 24, 5), GOLD, 3) + circle(0, 6, 3.5, INK))


# Timed-event tokens: a six-sided piece so they never read as coins

TOKENS = {
    1: ('#FF86AE', PINK, 'heart'),
    2: ('#55F0DC', TEAL, 'wheel'),
    3: ('#B8F25A', '#3DBA3A', 'leaf'),
    4: ('#9FE0FF', BLUE, 'flake'),
    5: ('#FFD36B', ORANGE, 'flame'),
}


def _token_mark(kind):
    if kind == 'heart':
        return path('M0 10C-17 0-12-13 0-6C12-13 17 0 0 10Z', WHITE, 0)
    if kind == 'wheel':
        return circle(0, 0, 10, WHITE) + circle(0, 0, 4.5, INK) + circle(0, 0, 2, WHITE)
    if kind == 'leaf':
        return path('M-10 10C-12-6 0-12 12-12C12 2 4 12-10 10Z', WHITE, 0) + \
            f'<path d="M-9 9L6-6" stroke="#3DBA3A" stroke-width="2" stroke-linecap="round"/>'
    if kind == 'flake':
        arms = ''.join(f'<path d="M0 0L{12 * sin(a):.2f} {12 * cos(a):.2f}" stroke="#fff" stroke-width="4" '
                       'stroke-linecap="round"/>' for a in [i * pi / 3 for i in range(6)])
        return arms + circle(0, 0, 3.5, WHITE)
    return path('M0-12C4-6 10-3 9 4C8 10 4 12 0 12C-4 12-9 10-9 4C-9-1-5-3-4-7C-2-4 0-4 0-4C0-7-1-9 0-12Z', WHITE, 0)


def token(number):
    light, deep, kind = TOKENS[number]
    hexagon = [(20 * cos(pi / 6 + i * pi / 3), 20 * sin(pi / 6 + i * pi / 3)) for i in range(6)]
    inner = [(x * 0.74, y * 0.74) for x, y in hexagon]
    return (path(polygon(hexagon), deep, OUTLINE)
            + path(polygon(inner), light, 0) + path(polygon([(x, y + 1.5) for x, y in inner]), deep, 0, 'opacity=".35"')
            + group(_token_mark(kind), 0, 0.5, 0.95) + shine(-9, -11, 4, 2))


def spark(scale=1.0, fill=WHITE):
    return group(f'<path d="M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10" fill="{fill}"/>', 0, 0, scale)


def skateboard(k=1.0):
    """A board seen from the side, kicked up: the adverts' picture. `k` scales the board, not its outline."""
    def p(*xy):
        return ' '.join(f'{v * k:.2f}' for v in xy)
    deck = (f'M{p(-24, -2)}C{p(-26, -6, -25, -10, -21, -9)}L{p(-16, -6)}L{p(16, -6)}L{p(21, -9)}'
            f'C{p(25, -10, 26, -6, 24, -2)}C{p(22, 1, 19, 2, 16, 2)}H{p(-16)}C{p(-19, 2, -22, 1, -24, -2)}Z')
    grip = f'M{p(-22, -5)}L{p(-16, -4)}H{p(16)}L{p(22, -5)}'
    stripe = rect(-14 * k, -1.2 * k, 28 * k, 2.2 * k, 1.1 * k, TEAL)
    trucks = ''.join(path(f'M{p(x - 5, 2)}H{p(x + 5)}L{p(x + 3, 6)}H{p(x - 3)}Z', '#C9CEDF', 2.5) for x in (-12, 12))
    wheels = ''.join(circle(x * k, 8 * k, 4.6 * k, '#A6F23C', 2.5) + circle(x * k, 8 * k, 1.8 * k, '#4E8A1A')
                     + circle((x - 1.4) * k, 6.6 * k, 1.2 * k, '#FFFFFF', 0, 'opacity=".7"') for x in (-13, 13))
    top = (f'<path d="{grip}" fill="none" stroke="{INK}" stroke-width="{2.4 * k:.2f}" stroke-linecap="round" opacity=".85"/>')
    return group(trucks + wheels + path(deck, PINK, 3) + stripe + top
                 + ellipse(-8 * k, -3 * k, 6 * k, 1 * k, WHITE, 'opacity=".45"'), 0, 0, 1, -12)
