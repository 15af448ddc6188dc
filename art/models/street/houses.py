"""Terraced houses with shops below, built in the front's frame (x along it, facing -z, the street).

`near` is +1 or -1: the end of the front that the chase camera comes from. Things square to the street
(signs, bays, the near side wall) are what the grazing camera sees face on, so the detail goes there.
"""
from dataclasses import dataclass
from math import cos, pi, sin

from kit.geom import span
from kit.palette import mix, rgba

from .facade import awning, blade_sign, glass, window

GROUND = 2.5        # shop storey
STOREY = 1.75
DEPTH = 6.0         # how far back the side walls run
FIRST_SILL = 3.45   # centre of the first row of upper windows


@dataclass
class House:
    width: float
    floors: int
    wall: str
    accent: str
    roof: str                 # 'turret', 'mansard' or 'gable'
    sign: str = None          # words on the blade sign, or None for a picture
    picture: str = 'bolt'
    setback: float = 0.0      # fronts stagger so that side walls show

    @property
    def height(self):
        return GROUND + self.floors * STOREY

    def window_rows(self):
        return [FIRST_SILL + f * STOREY for f in range(self.floors)]


def _wall_colour(house):
    return lambda p: mix(rgba(house.wall, 0.9), mix(house.wall, 'cream', 0.12), (p[1] - 2) / (house.height - 2))


def front_wall(m, house):
    w, top = house.width, house.height
    rows = [0.0, 1.9, GROUND] + span(2.9, top - 0.7, house.floors) + [top]
    band = rgba(house.accent, 0.8)
    wall = _wall_colour(house)
    m.grid(span(-w / 2, w / 2, 4), rows, lambda u, v: (u, v, 0.0), None,
           lambda i, j: band if j < 2 else wall, facing=(0, 0, -1))


def side_wall(m, house, near):
    """The end wall towards the camera, shown wherever the neighbour is lower or set back."""
    top = house.height
    with m.at((near * house.width / 2, 0, 0), ry=-90 * near):
        m.grid([near * d for d in span(0, DEPTH, 3)], [0.0, GROUND, top - 0.7, top],
               lambda u, v: (u, v, 0.0), _wall_colour(house), facing=(0, 0, -1))
        for y in house.window_rows():
            window(m, near * 1.2, y, flat=True)
        window(m, near * 3.2, house.window_rows()[-1], flat=True)


def shopfront(m, house, near):
    w = house.width
    for s in (-1, 1):
        m.box((s * (w / 2 - 0.2), 1.2, -0.05), (0.42, 2.4, 0.2), 'cream')
    m.box((0, GROUND, -0.03), (w + 0.1, 0.18, 0.26), 'cream')
    shop = -0.7 * near
    glass(m, shop, 1.15, w - 2.9, 1.2, -0.04)
    m.box((shop, 0.5, -0.06), (w - 2.7, 0.12, 0.2), 'white')
    door = near * (w / 2 - 1.1)
    m.rect(door, 0.95, 0.95, 1.7, -0.04, 'white')
    glass(m, door, 1.0, 0.7, 1.4, -0.06)
    awning(m, 0, GROUND - 0.1, w - 1.3, house.accent)


def upper_windows(m, house, near):
    w = house.width
    for floor, y in enumerate(house.window_rows()):
        if house.roof == 'turret':
            window(m, near * (w / 2 - 1), y, flowers=floor == 0)
        else:
            for x in (-w * 0.3, 0.0, w * 0.3):
                shutters = house.accent if house.roof == 'mansard' else None
                window(m, x, y, shutters=shutters, flowers=floor == 0 and x != 0)
    if house.roof == 'gable':
        balcony(m, house.window_rows()[0], w * 0.8)


def balcony(m, y, width):
    m.box((0, y - 0.62, -0.32), (width, 0.13, 0.66), 'white')
    m.box((0, y - 0.08, -0.62), (width, 0.06, 0.06), 'navy')
    for x in span(-width / 2, width / 2, 7):
        m.box((x, y - 0.34, -0.62), (0.04, 0.5, 0.04), 'navy')


def bay(m, house, near):
    """A three-sided bay window over the shop; its slanted sides look down the street."""
    centre = -near * 0.7
    top = house.height
    panes = ((0.0, -0.75, 0, 1.5), (1.05, -0.375, -51, 0.96), (-1.05, -0.375, 51, 0.96))
    for x, z, yaw, width in panes:
        with m.at((centre + x, 0, z), ry=yaw):
            m.grid([-width / 2, width / 2], [2.6, 3.2, top - 1, top - 0.4], lambda u, v: (u, v, 0.0),
                   mix(house.wall, 'cream', 0.3), facing=(0, 0, -1))
            for y in house.window_rows():
                window(m, 0, y, width - 0.38, z=0.02, flat=True)
    ledge = [(-1.5, 0), (1.5, 0), (0.82, 0.87), (-0.82, 0.87)]
    for y in [2.62 + f * STOREY for f in range(house.floors)] + [top - 0.3]:
        with m.at((centre, y - 0.06, 0), rx=-90):
            m.poly(ledge, 0.0, 'cream', 0.16)
    return centre


def cornice(m, house):
    """Overhanging the street only: at the ends it would overlap the neighbour's and flicker."""
    w, top = house.width, house.height
    m.box((0, top, 2.85), (w, 0.3, DEPTH + 0.4), 'white', 0.07)
    m.box((0, top - 0.28, 2.92), (w - 0.04, 0.28, DEPTH + 0.2), house.accent)


def roof(m, house, near):
    w, top = house.width, house.height
    if house.roof == 'turret':
        m.lathe((bay(m, house, near), top + 0.1, -0.4), [(1.55, 0), (0.75, 0.7), (0, 1.8)], 6,
                house.accent, False, ry=30)
    elif house.roof == 'mansard':
        slope = [(-3.2, 0), (3.2, 0), (2.0, 1.35), (-2.0, 1.35)]
        with m.at((w / 2, top + 0.15, 2.9), ry=-90):
            m.poly(slope, 0.0, '6A5FC0', w)
        with m.at((-w / 2, top + 0.15, 2.9), ry=90):
            m.poly(slope, 0.0, '6A5FC0')
        m.box((near * (w / 2 - 0.6), top + 1.3, 1.3), (0.6, 1.3, 0.6), 'brick')
        m.box((near * (w / 2 - 0.6), top + 1.95, 1.3), (0.76, 0.16, 0.76), 'cream')
    else:
        arch = [(-w * 0.36, top), (w * 0.36, top)] + [(1.4 * cos(a), top + 0.35 + 0.85 * sin(a))
                                                      for a in span(0, pi, 6)]
        m.poly(arch, -0.1, house.wall, 0.4, 'white')
        tank = ['navy', 'navy', 'wood', 'brick', 'brick']
        m.lathe((near * 1.4, top + 0.1, 1.6), [(0.45, 0), (0.45, 0.5), (0.7, 0.5), (0.7, 1.6), (0.82, 1.6), (0, 2.2)],
                8, None, False, face_colour=lambda i, j: tank[j])


def sign(m, house, near):
    with m.at((near * (house.width / 2 - 0.25), 3.3, -0.78), ry=-90 * near):
        blade_sign(m, house.accent, house.sign, house.picture, bracket=near)


def house(m, plan, near):
    front_wall(m, plan)
    side_wall(m, plan, near)
    shopfront(m, plan, near)
    upper_windows(m, plan, near)
    cornice(m, plan)
    roof(m, plan, near)
    sign(m, plan, near)
