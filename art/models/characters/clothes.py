"""Clothes and bodies, modelled on the standard rider in the rest pose (arms out along x); the build then
stretches them onto each character. The back of the top carries a big print: the chase camera sees
it all run long.
"""
from dataclasses import dataclass
from math import cos, pi, sin

from mathutils import Vector

from kit.palette import rgba
from kit.rig import blend

from models.rider.skeleton import CHEST_Y, ELBOW_X, HIP_Y, KNEE_Y, LEG_X, NECK_Y, SHOULDER_Y, SIDES

from .head import decal

TORSO_DEPTH = 0.82          # the body is flatter front to back than side to side
TORSO_CENTRE = Vector((0, 0.52, 0))
TORSO = [(0, 0.36), (0.128, 0.36), (0.135, 0.392), (0.154, 0.41), (0.16, 0.46), (0.152, 0.535),
         (0.136, 0.61), (0.095, 0.66), (0, 0.672)]                           # (radius, height)
SLEEVE = [(0.065, 0.037), (0.12, 0.055), (0.185, 0.055), (0.215, 0.054), (0.245, 0.053), (0.285, 0.055),
          (0.326, 0.052), (0.342, 0.039), (0.362, 0.039), (0.364, 0.0)]      # (x from the middle, radius)
BARE_ARM = [0.037, 0.046, 0.042, 0.039, 0.037, 0.036, 0.034, 0.03, 0.03, 0.0]
LEG = [(0.395, 0.061), (0.33, 0.067), (0.276, 0.064), (0.235, 0.063), (0.193, 0.061), (0.147, 0.057),
       (0.124, 0.039), (0.083, 0.037)]                                       # (height, radius)
BARE_LEG = [0.061, 0.06, 0.052, 0.046, 0.043, 0.04, 0.036, 0.034]
FRONT = (13, 0)              # the torso's faces either side of its front middle


@dataclass(frozen=True)
class Print:
    """A flat shape on the top: `outline` in the print's own units, placed at (x, y) on the back or front."""
    outline: tuple
    colour: object
    at: tuple = (0.0, 0.0)
    back: bool = True

    def __call__(self, m, bulk):
        radii = Vector((0.16 * bulk, 0.28, 0.16 * TORSO_DEPTH * bulk if self.back else 0.131 * bulk))
        lift = 0.012 if self.back else 0.006
        shape = [(x + self.at[0], y + self.at[1]) for x, y in self.outline]
        decal(m, shape, self.colour, lift, centre=TORSO_CENTRE + Vector((0, 0, 0)), radii=radii, back=self.back)


@dataclass(frozen=True)
class Top:
    """The torso in one colour with a hem band; `pattern(i, j)` may colour faces by their step round
    (i, 0 at the front, towards the right) and up (j); `bulk` fattens it, `belly` pushes the front out."""
    colour: str
    hem: str = None
    bulk: float = 1.0
    belly: float = 0.0
    pattern: object = None
    prints: tuple = ()
    node: str = 'Body'

    def faces(self, i, j):
        if j < 2 and self.hem:
            return self.hem
        made = self.pattern(i, j) if self.pattern else None
        return made or self.colour

    def __call__(self, m, skin):
        profile = [(r * self.bulk * (1 + self.belly * max(0.0, 1 - abs(y - 0.45) / 0.12)), y) for r, y in TORSO]
        with m.skinned(blend('Hips', 'Chest', 1, HIP_Y + 0.02, CHEST_Y + 0.05)):
            m.lathe((0, 0, 0), profile, 14, None, face_colour=self.faces, scale=(1, 1, TORSO_DEPTH))
            for p in self.prints:
                p(m, self.bulk * (1 + self.belly * 0.4))


def open_front(inner):
    """A jacket worn open: the front middle shows what is under it."""
    return lambda i, j: inner if i in FRONT and j >= 2 else None


def stripes(colour, *around):
    """Stripes running up the body at steps `around`."""
    return lambda i, j: colour if i in around and j >= 2 else None


def checks(dark):
    return lambda i, j: dark if (i + j) % 2 else None


@dataclass(frozen=True)
class Hood:
    """A hood lying on the shoulders behind the neck, a collar ring and two drawstrings."""
    colour: str
    collar: str = 'white'
    strings: str = 'white'

    def __call__(self, m, skin):
        with m.skinned('Chest'):
            ring = [2 * pi * i / 10 for i in range(11)]
            m.tube([(0.1 * sin(a), NECK_Y - 0.015 * cos(a), 0.088 * cos(a) - 0.005) for a in ring], 0.035,
                   self.collar, 5)
            m.ball((0, NECK_Y - 0.022, -0.105), (0.11, 0.058, 0.065), self.colour, 10, 4, rx=-20)
            for s in (-1, 1):
                m.tube([(s * 0.046, NECK_Y - 0.02, 0.108), (s * 0.054, NECK_Y - 0.066, 0.121),
                        (s * 0.052, NECK_Y - 0.116, 0.13)], [0.007, 0.007, 0.009], self.strings, 4)


@dataclass(frozen=True)
class Collar:
    """A rolled collar round the neck; `fluff` makes it a fur collar, thick and lumpy."""
    colour: str
    thick: float = 1.0
    fluff: bool = False

    def __call__(self, m, skin):
        with m.skinned('Chest'):
            ring = [2 * pi * i / 10 for i in range(11)]
            path = [(0.1 * sin(a), NECK_Y - 0.015 * cos(a), 0.088 * cos(a) - 0.005) for a in ring]
            m.tube(path, 0.03 * self.thick, self.colour, 5)
            if self.fluff:
                for p in path[:-1:2]:
                    m.ball(Vector(p) + Vector((0, 0.01, -0.005)), 0.036 * self.thick, self.colour, 6, 3)


@dataclass(frozen=True)
class Neckerchief:
    """A scarf knotted at the throat, its point hanging over the chest."""
    colour: str

    def __call__(self, m, skin):
        with m.skinned('Chest'):
            ring = [2 * pi * i / 10 for i in range(11)]
            m.tube([(0.098 * sin(a), NECK_Y - 0.02 - 0.01 * cos(a), 0.086 * cos(a) - 0.005) for a in ring], 0.026,
                   self.colour, 5)
            m.ball((0, NECK_Y - 0.035, 0.1), (0.03, 0.026, 0.022), self.colour, 6, 3)
            with m.at((0, NECK_Y - 0.04, 0.112), rx=-12):
                m.poly([(-0.06, 0.0), (0.06, 0.0), (0.0, -0.09)], 0.0, self.colour, 0.012)


SLEEVE_CUT = {'long': 0.364, 'short': 0.215, 'none': 0.1}     # where each length of sleeve ends, along x
LEG_CUT = {'long': 0.124, 'cropped': 0.17, 'shorts': 0.276}     # where each length of trousers ends, up y


def _interpolate(stations, at):
    """Piecewise-linear value of (place, value) `stations` at a place between them."""
    for (a, u), (b, v) in zip(stations, stations[1:]):
        if min(a, b) <= at <= max(a, b):
            return u + (v - u) * (at - a) / (b - a) if b != a else u
    return stations[-1][1]


def clothed(stations, bare, cut, covered, widen=1.0):
    """(place, radius) rings for a limb in cloth where `covered(place)`, stepping in to the bare limb
    at `cut`; and how many of the segments are cloth."""
    places = [p for p, _ in stations]
    skin_at = lambda p: _interpolate(list(zip(places, bare)), p)
    cloth = [(p, r * widen) for p, r in stations if covered(p)]
    skin = [(p, skin_at(p)) for p in places if not covered(p)]
    if not skin:
        return cloth, len(cloth) - 1
    if abs(cloth[-1][0] - cut) > 1e-6:
        cloth.append((cut, _interpolate(stations, cut) * widen))
    return cloth + [(cut, skin_at(cut))] + skin, len(cloth) - 1


@dataclass(frozen=True)
class Arms:
    """Sleeves to `length` ('long', 'short' or 'none') over arms in skin; `cuff` and `stripe` colour
    rings of the sleeve; `puff` fattens it; `gloves` colours the hands."""
    colour: str
    length: str = 'long'
    cuff: str = None
    stripe: str = None
    puff: float = 1.0
    gloves: str = None

    def __call__(self, m, skin):
        cut = SLEEVE_CUT[self.length]
        rings, cloth = clothed(SLEEVE, BARE_ARM, cut, lambda x: x <= cut + 1e-6, self.puff)
        def colour(i, j):
            if j > cloth:
                return skin
            if self.cuff and (j >= 7 or j == cloth):
                return self.cuff
            return self.stripe if self.stripe and j == 2 else self.colour
        for name, s in SIDES:
            with m.skinned(blend('Arm' + name, 'Fore' + name, 0, ELBOW_X - 0.025, ELBOW_X + 0.035, s)):
                m.tube([(s * x, SHOULDER_Y, 0) for x, _ in rings], [r for _, r in rings], None, 8, colour)
            with m.skinned('Hand' + name):
                hand(m, s, self.gloves or skin)


def hand(m, s, colour):
    """A palm and three chunky fingers with a thumb, reaching out along x."""
    palm = Vector((s * 0.4, SHOULDER_Y, 0))
    m.ball(palm, (0.048, 0.03, 0.046), colour, 7, 4)
    for z, length in ((-0.029, 0.85), (0.0, 1.0), (0.029, 0.95)):
        m.tube([palm + Vector((s * 0.014, 0, z * 0.85)), palm + Vector((s * 0.071 * length, -0.005, z * 1.3)),
                palm + Vector((s * 0.086 * length, -0.008, z * 1.4))], [0.018, 0.016, 0.0], colour, 4)
    m.tube([palm + Vector((-s * 0.009, -0.005, 0.028)), palm + Vector((s * 0.005, -0.009, 0.075)),
            palm + Vector((s * 0.008, -0.009, 0.089))], [0.02, 0.017, 0.0], colour, 4)


@dataclass(frozen=True)
class Legs:
    """Trousers to `length` ('long', 'cropped', 'shorts') over legs in skin, then `socks` over the ankle;
    `cuff` colours the trousers' end; `stripe` runs down the outside; `bulk` widens them; a seat in the
    same cloth."""
    colour: str
    length: str = 'long'
    cuff: str = None
    socks: str = 'white'
    bulk: float = 1.0
    stripe: str = None

    def __call__(self, m, skin):
        cut = LEG_CUT[self.length]
        rings, cloth = clothed(LEG, BARE_LEG, cut, lambda y: y >= cut - 1e-6, self.bulk)
        def colour(i, j):
            if rings[j][0] <= LEG_CUT['long'] + 1e-6:
                return self.socks or skin
            if j > cloth:
                return skin
            if self.cuff and j >= cloth - (0 if self.length == 'long' else 1):
                return self.cuff
            return self.stripe if self.stripe and i in (1, 2) else self.colour
        for name, s in SIDES:
            with m.skinned(blend('Shin' + name, 'Thigh' + name, 1, KNEE_Y - 0.045, KNEE_Y + 0.045)):
                m.tube([(s * LEG_X, y, 0) for y, _ in rings], [r for _, r in rings], None, 8, colour)
        with m.skinned('Hips'):
            m.ball((0, 0.37, 0), (0.13 * self.bulk, 0.07, 0.1 * self.bulk), self.colour, 10, 4)


@dataclass(frozen=True)
class Skirt:
    """A flared skirt from the waist, pleated in two tones."""
    colour: str
    pleat: str
    length: float = 1.0

    def __call__(self, m, skin):
        bottom = 0.39 - 0.13 * self.length
        profile = [(0.2, bottom), (0.185, bottom + 0.02), (0.15, 0.38), (0.14, 0.41)]
        pleats = lambda i, j: self.pleat if i % 2 else self.colour
        with m.skinned('Hips'):
            m.lathe((0, 0, 0), profile, 16, None, face_colour=pleats, scale=(1, 1, 0.85))


@dataclass(frozen=True)
class Pads:
    """Knee pads and, or, elbow pads."""
    colour: str
    knees: bool = True
    elbows: bool = False

    def __call__(self, m, skin):
        for name, s in SIDES:
            if self.knees:
                with m.skinned('Shin' + name):
                    m.ball((s * LEG_X, KNEE_Y - 0.005, 0.04), (0.058, 0.05, 0.045), rgba(self.colour, finish=0.5), 8,
                           4)
            if self.elbows:
                with m.skinned('Fore' + name):
                    m.ball((s * (ELBOW_X + 0.01), SHOULDER_Y, -0.03), (0.05, 0.06, 0.045),
                           rgba(self.colour, finish=0.5), 7, 4)


@dataclass(frozen=True)
class Wristbands:
    colour: str

    def __call__(self, m, skin):
        for name, s in SIDES:
            with m.skinned('Fore' + name):
                m.lathe((s * 0.335, SHOULDER_Y, 0), [(0.041, -0.02), (0.043, 0.0), (0.041, 0.02)], 8, self.colour,
                        rz=90)


@dataclass(frozen=True)
class Cape:
    """A short cape from the shoulders, hanging down the back to the knees and flaring a little; it sways
    with the hips. The game hides it ("Cape") under a jetpack."""
    colour: str
    lining: str
    emblem: tuple = ()
    emblem_colour: str = 'FFD83A'
    node: str = 'Cape'

    def __call__(self, m, skin):
        columns, rows = 7, 5
        def point(u, v):
            width = 0.13 + 0.1 * v
            return Vector((width * u, NECK_Y - 0.02 - 0.4 * v, -0.12 - 0.05 * v - 0.03 * (1 - u * u) - 0.02 * v * v))
        us = [-1 + 2 * i / (columns - 1) for i in range(columns)]
        vs = [j / (rows - 1) for j in range(rows)]
        with m.skinned(blend('Hips', 'Chest', 1, NECK_Y - 0.4, NECK_Y - 0.05)):
            m.grid(us, vs, point, self.colour, smooth=True)
            m.grid(us[::-1], vs, lambda u, v: point(u, v) + Vector((0, 0, 0.006)), self.lining, smooth=True)
            if self.emblem:
                with m.unshaded(), m.at((0, NECK_Y - 0.22, -0.195)):
                    m.poly(self.emblem, 0.0, rgba(self.emblem_colour, finish=0.7))
        with m.skinned('Chest'):
            for s in (-1, 1):
                m.ball((s * 0.11, NECK_Y - 0.03, 0.06), 0.028, 'gold', 6, 3)
