"""The start tile's skate shop: the main menu looks straight at it past the rider, so it is dressed
for a face-on view (the run's camera only grazes the other shops)."""
from kit.geom import span
from kit.outline import bolt, circle, rounded_rect
from kit.palette import gloss, glow, mix, rgba
from models.street.facade import awning, glass, window
from models.street.houses import GROUND, House, STOREY, cornice, roof, side_wall

from .city import FRONT, STAGGER

SHOP = House(7.0, 2, 'sky', 'pink', 'gable', 'SKATE')
BOARDS = (('pink', 'gold'), ('teal', 'white'), ('orange', 'violet'), ('gold', 'navy'), ('violet', 'teal'),
          ('red', 'white'))


def shop_front(m, plan):
    """Wall, a wide window with boards on show, a door with a poster, a neon name and an awning."""
    w, top = plan.width, plan.height
    wall = lambda p: mix(rgba(plan.wall, 0.92), mix(plan.wall, 'cream', 0.15), p[1] / top)
    m.grid(span(-w / 2, w / 2, 6), [0.0, 0.45, GROUND, top], lambda u, v: (u, v, 0.0), None,
           lambda i, j: rgba('navy') if j == 0 else wall((0, 1.5 * j, 0)), facing=(0, 0, -1))
    glass(m, -0.7, 1.35, 4.2, 1.5, -0.04)
    m.box((-0.7, 0.55, -0.1), (4.5, 0.16, 0.26), 'white')
    m.box((-0.7, 2.15, -0.08), (4.5, 0.12, 0.2), 'white')
    for k, (deck, stripe) in enumerate(BOARDS[:5]):
        display_board(m, -2.3 + k * 0.8, 1.35, -0.07, deck, stripe, -6 + k * 3)
    door(m, 2.45)
    neon(m, 0.0, GROUND + 1.25, plan.sign)
    awning(m, -0.7, GROUND - 0.12, 4.8, plan.accent)
    for x in (-2.75, 2.75):
        window(m, x, GROUND + 1.05, 0.7, 1.1, flowers=True)
    balcony_flags(m, w)


def display_board(m, x, y, z, deck, stripe, tilt):
    """A board stood on its tail in the window, its deck facing out."""
    with m.at((x, y, z), rz=tilt):
        m.poly(rounded_rect(0.36, 1.3, 0.17, 3), 0.0, gloss(deck))
        m.poly(bolt(0.3), -0.01, stripe)
        for end in (-0.42, 0.42):
            m.rect(0, end, 0.3, 0.06, -0.012, 'steel')
            for s in (-1, 1):
                m.poly(circle(0.06, 6, s * 0.17, end), -0.014, '7CF05A')


def door(m, x):
    m.rect(x, 1.05, 1.05, 2.05, -0.03, 'white')
    m.rect(x, 1.0, 0.85, 1.9, -0.05, gloss('teal'))
    glass(m, x, 1.35, 0.6, 0.9, -0.07)
    m.rect(x, 1.38, 0.44, 0.6, -0.09, 'gold')
    m.text('OPEN', (x, 1.38, -0.1), 0.13, glow('ink'), width=0.38)
    m.ball((x + 0.32, 1.0, -0.1), 0.04, gloss('gold'), 5, 3)


def neon(m, x, y, words):
    """The shop's name in glowing letters on a dark board, the brightest thing in the menu's view."""
    with m.at((x, y, -0.06)):
        m.poly(rounded_rect(3.6, 0.9, 0.25, 3), 0.0, 'ink', 0.08)
        m.text(words, (0, 0, -0.03), 0.56, glow('FF7FD0'), width=3.0)
        m.poly(rounded_rect(3.4, 0.72, 0.2, 3), -0.01, rgba('ink', 1.4))


def balcony_flags(m, w):
    """Little pennants strung along the first floor."""
    y = GROUND + 1.85
    for k in range(9):
        x0 = -w / 2 + 0.4 + k * (w - 0.8) / 9
        x1 = x0 + (w - 0.8) / 9
        m.poly([(x0, y), (x1, y), ((x0 + x1) / 2, y - 0.32)], -0.15, ('pink', 'gold', 'teal')[k % 3])
    m.box((0, y + 0.01, -0.15), (w - 0.8, 0.02, 0.02), 'navy')


def upper_floor(m, plan):
    top = plan.height
    for x in (-plan.width * 0.3, plan.width * 0.3):
        window(m, x, GROUND + STOREY + 1.0, 0.75, 1.1, shutters=plan.accent)
    m.box((0, top - 0.55, -0.05), (plan.width - 0.4, 0.3, 0.12), 'white')


def skate_shop(m, side, z0):
    """The shop in the row's slot at z0, built like its neighbours but dressed for the menu's camera."""
    plan = SHOP
    with m.at((side * (FRONT + STAGGER), 0.14, z0 + plan.width / 2), ry=90 * side):
        shop_front(m, plan)
        upper_floor(m, plan)
        side_wall(m, plan, side)
        cornice(m, plan)
        roof(m, plan, side)
    return z0 + plan.width


def bench(m, x, z):
    """A slatted bench facing the road."""
    for dz in (-0.6, 0.6):
        m.box((x, 0.34, z + dz), (0.42, 0.4, 0.08), gloss('navy'))
    for k in range(3):
        m.box((x + 0.12 - k * 0.12, 0.56, z), (0.1, 0.05, 1.5), 'wood')
    for k in range(2):
        m.box((x - 0.22, 0.75 + k * 0.16, z), (0.05, 0.1, 1.5), 'wood')


def board_rack(m, x, z):
    """Boards in a rack on the pavement, decks out, wheels up."""
    m.box((x, 0.3, z), (0.25, 0.3, 1.7), gloss('navy'), 0.03)
    for k, (deck, stripe) in enumerate(BOARDS[:4]):
        with m.at((x + 0.05, 0.75, z - 0.6 + k * 0.4), ry=-90, rx=-8):
            m.poly(rounded_rect(0.3, 1.05, 0.14, 3), 0.0, gloss(deck), 0.03)
            m.poly(rounded_rect(0.08, 0.8, 0.04, 2), -0.01, stripe)
            for y in (-0.36, 0.36):
                m.box((0, y, 0.07), (0.22, 0.04, 0.05), 'steel')
                for s in (-1, 1):
                    m.ball((s * 0.13, y, 0.11), (0.05, 0.05, 0.04), '7CF05A', 6, 3)


def a_board(m, x, z, words='SALE'):
    """A chalk board standing on the pavement."""
    for tilt in (-12, 12):
        with m.at((x, 0.14, z), rz=tilt):
            m.box((0, 0.5, 0), (0.05, 1.0, 0.7), 'wood')
    with m.at((x + 0.11, 0.62, z), ry=-90, rz=12):
        m.rect(0, 0, 0.58, 0.76, 0.0, 'ink')
        m.text(words, (0, 0.15, -0.01), 0.14, 'white', width=0.5)
        m.poly(circle(0.1, 8, 0, -0.15), -0.01, 'gold')
