"""Pieces of a house front, drawn in the front's own frame: x along it, y up, facing -z (the street)."""
from kit.geom import span
from kit.outline import bolt, circle, rounded_rect, star
from kit.palette import gloss, glow, gradient, mix

FRAME = 0.1        # white surround of a window
SILL = 0.12


def glass(m, x, y, width, height, z, low='glass_dark', high='glass_light'):
    """Glossy glass darkening downwards, with one slanted highlight."""
    m.rect(x, y, width, height, z, gradient(gloss(low), gloss(high), y - height / 2, y + height * 0.7))
    shine = [(x - width * 0.42, y - height / 2), (x - width * 0.2, y - height / 2),
             (x + width * 0.32, y + height / 2), (x + width * 0.1, y + height / 2)]
    streak = gradient(mix(gloss(low), gloss(high), 0.25), glow('D8F6FF'), y - height / 2, y + height * 0.7)
    m.poly(shine, z - 0.012, streak)


def window(m, x, y, width=0.75, height=1.1, z=0.0, shutters=None, flowers=False, flat=False):
    """A sash window; `flat` leaves out the sill for windows the camera only grazes."""
    m.rect(x, y, width + 2 * FRAME, height + 2 * FRAME, z - 0.04, 'white')
    if not flat:
        m.box((x, y - height / 2 - SILL, z - 0.12), (width + 0.36, 0.11, 0.26), 'cream')
    pane = gradient(gloss('glass_dark'), gloss('glass_light'), y - height / 2, y + height * 0.7)
    m.rect(x, y, width, height, z - 0.05, pane)
    m.rect(x, y + height * 0.1, width, 0.06, z - 0.06, 'white')
    if shutters:
        for s in (-1, 1):
            m.rect(x + s * (width / 2 + 0.27), y, 0.3, height + 0.1, z - 0.05, shutters)
    if flowers:
        window_box(m, x, y - height / 2 + 0.04, z - 0.26, width)


def window_box(m, x, y, z, width):
    m.box((x, y - 0.06, z), (width + 0.1, 0.16, 0.24), 'wood')
    m.ball((x, y + 0.04, z), (width * 0.55, 0.18, 0.16), None, 6, 2,
           face_colour=lambda i, j: 'pink' if i % 2 else '4FC448')


def awning(m, x, y, width, colour, stripe='white', reach=0.95):
    """A striped shop awning hanging out over the pavement, its valance scalloped."""
    count = int(width / 0.45) | 1
    profile = [(0.0, 0.08), (reach * 0.75, -0.22), (reach, -0.62)]   # wall first, so it faces up
    us = span(x - width / 2, x + width / 2, count)
    band = lambda i: stripe if i % 2 else colour
    m.grid(us, range(len(profile)), lambda u, j: (u, y + profile[j][1], -profile[j][0]), None,
           lambda i, j: band(i), True)
    for i in range(count):
        m.add([(us[i], y - 0.62, -reach), (us[i + 1], y - 0.62, -reach),
               (us[i + 1] - 0.1, y - 0.76, -reach), (us[i] + 0.1, y - 0.76, -reach)], [(0, 1, 2, 3)], band(i))
    for s in (-1, 1):
        end = [(x + s * width / 2, y + dy, -out) for out, dy in profile] + [(x + s * width / 2, y - 0.62, 0.0)]
        m.add(end, [list(range(len(end)))], colour, facing=(s, 0, 0))


def icon(m, kind, z):
    """Pictures for round shop signs: a doughnut, a bolt, an ice cream, a record."""
    if kind == 'doughnut':
        m.poly(circle(0.34, 10), z, 'F2A65A')
        m.poly(circle(0.28, 10), z - 0.015, 'pink')
        m.poly(circle(0.1, 7), z - 0.03, 'white')
    elif kind == 'bolt':
        m.poly(bolt(0.38), z, 'orange')
    elif kind == 'ice':
        m.poly([(-0.18, 0), (0, -0.4), (0.18, 0)], z, 'E69A42')
        m.poly(circle(0.22, 9, 0, 0.12), z - 0.015, 'teal')
    elif kind == 'record':
        m.poly(circle(0.36, 10), z, 'ink')
        m.poly(circle(0.14, 8), z - 0.015, 'red')
    elif kind == 'star':
        m.poly(star(0.36), z, 'gold')


def blade_sign(m, colour, words=None, picture='bolt', bracket=1):
    """A hanging sign centred on the origin and facing -z; its bracket reaches towards `bracket` x."""
    if words:
        m.poly(rounded_rect(1.5, 0.72, 0.18, 2), 0.0, 'white', 0.12)
        m.poly(rounded_rect(1.38, 0.6, 0.13, 2), -0.02, colour)
        m.text(words, (0, 0, -0.04), 0.3, glow('white'), width=1.2)
    else:
        m.poly(circle(0.56, 12), 0.0, colour, 0.12)
        m.poly(circle(0.46, 12), -0.02, 'white')
        icon(m, picture, -0.04)
    m.box((bracket * 0.15, 0.5, 0.06), (1.3, 0.06, 0.06), 'navy')
