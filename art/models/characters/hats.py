"""Headwear, modelled round the standard head: caps, hats, a beanie, goggles, a hood with a mane, a
stunt helmet, a band, an antenna. A part that a helmet would not fit over goes in "HatHair"; the stunt
helmet is the "OptionalItem" that comes off for the run.
"""
from dataclasses import dataclass
from math import cos, pi, radians, sin

from mathutils import Vector

from kit.geom import span
from kit.outline import bolt, star
from kit.palette import gloss, glow, rgba

from models.rider.skeleton import HEAD_CENTRE

from .hair import HAT_HAIR, sheen, tuft

OPTIONAL = 'OptionalItem'


@dataclass(frozen=True)
class BackwardsCap:
    """A cap worn backwards: the crown's front panel in `panel`, the peak over the nape, a bolt on it."""
    colour: str
    panel: str = 'white'
    peak: str = 'gold'
    badge: str = 'pink'
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        crown = [(0.232, 0), (0.24, 0.012), (0.235, 0.038), (0.212, 0.095), (0.157, 0.148), (0.081, 0.176),
                 (0, 0.183)]
        faces = lambda i, j: rgba(self.colour, 0.6) if j < 2 else (self.panel if 6 <= i < 12 else self.colour)
        with m.at(HEAD_CENTRE + Vector((0, 0.067, -0.017)), rx=-13):
            m.lathe((0, 0, 0), crown, 18, None, face_colour=faces, scale=(1, 1, 0.96))
            m.ball((0, 0.186, 0), (0.029, 0.017, 0.029), self.peak, 6, 3)
            m.ball((0, 0.02, -0.238), (0.167, 0.019, 0.143), self.peak, 10, 4, rx=20)
            with m.at((0, 0.1, -0.204), rx=33):
                m.poly(bolt(0.048), -0.006, self.badge)


@dataclass(frozen=True)
class CowboyHat:
    """A wide-brimmed hat with a pinched crown and a band."""
    colour: str
    band: str
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        with m.at(HEAD_CENTRE + Vector((0, 0.12, -0.01)), rx=-8):
            brim = [(0.0, -0.012), (0.36, -0.005), (0.4, 0.03), (0.38, 0.045), (0.25, 0.012), (0.0, 0.012)]
            m.lathe((0, 0, 0), brim, 16, gloss(self.colour), scale=(1, 1, 0.9))
            crown = [(0.2, 0.0), (0.205, 0.06), (0.19, 0.14), (0.12, 0.19), (0.05, 0.165), (0.0, 0.17)]
            band = lambda i, j: self.band if j == 0 else gloss(self.colour)
            m.lathe((0, 0.004, 0), crown, 14, None, face_colour=band, scale=(1, 1, 0.88))
            with m.at((0, 0.035, 0.185), rx=-5):
                m.poly(star(0.035), 0.0, glow('FFD83A'))


@dataclass(frozen=True)
class Beanie:
    """A knitted beanie pulled down to the brow, its turn-up in a second colour, a bobble on top."""
    colour: str
    turn_up: str
    bobble: str = 'white'
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        dome = [(0.245, 0.0), (0.25, 0.04), (0.236, 0.1), (0.19, 0.17), (0.11, 0.215), (0.0, 0.23)]
        knit = lambda i, j: self.turn_up if j == 0 else (rgba(self.colour, 0.85) if i % 2 else self.colour)
        with m.at(HEAD_CENTRE + Vector((0, 0.05, -0.02)), rx=-10):
            m.lathe((0, 0, 0), dome, 14, None, face_colour=knit, scale=(1, 1, 0.98))
            m.lathe((0, -0.01, 0), [(0.255, 0.0), (0.262, 0.025), (0.258, 0.055), (0.248, 0.06)], 14, self.turn_up)
            m.ball((0, 0.25, 0), 0.05, self.bobble, 7, 4)


@dataclass(frozen=True)
class Headband:
    colour: str
    stripe: str = 'white'
    node: str = 'Body'

    def __call__(self, m, skull):
        band = lambda i, j: self.stripe if j == 1 else self.colour
        with m.at(HEAD_CENTRE + Vector((0, 0.1, -0.01)), rx=-12):
            m.lathe((0, 0, 0), [(0.226, -0.03), (0.232, -0.01), (0.232, 0.01), (0.226, 0.03)], 16, None,
                    face_colour=band, scale=(1.01, 1, 0.95))


@dataclass(frozen=True)
class Goggles:
    """Flying goggles pushed up on the forehead, lenses catching the sky."""
    frame: str
    lens: str = '9BE6FF'
    strap: str = '6B4A3A'
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        with m.at(HEAD_CENTRE + Vector((0, 0.13, -0.01)), rx=-22):
            m.lathe((0, 0, 0), [(0.236, -0.02), (0.24, 0.02)], 16, self.strap, scale=(1.04, 1, 1.0))
            for s in (-1, 1):
                with m.at((s * 0.075, 0.0, 0.215), rx=90):
                    m.lathe((0, 0, 0), [(0.052, -0.02), (0.058, 0.0), (0.054, 0.02), (0.0, 0.022)], 10, None,
                            face_colour=lambda i, j: gloss(self.lens) if j == 2 else gloss(self.frame))


@dataclass(frozen=True)
class StuntHelmet:
    """An open-face stunt helmet with a star on the crown, a stripe front to back and a peak."""
    colour: str
    stripe: str
    node: str = OPTIONAL

    def __call__(self, m, skull):
        dome = [(0.262, -0.03), (0.268, 0.04), (0.255, 0.12), (0.215, 0.19), (0.13, 0.245), (0.0, 0.262)]
        stripe = lambda i, j: gloss(self.stripe) if i in (0, 13, 6, 7) and j > 0 else gloss(self.colour)
        with m.at(HEAD_CENTRE + Vector((0, 0.04, -0.02)), rx=-10):
            m.lathe((0, 0, 0), dome, 14, None, face_colour=stripe, scale=(0.96, 1, 1.0))
            m.ball((0, 0.06, 0.255), (0.17, 0.028, 0.07), gloss('2A1B52'), 8, 3, rx=22)
            with m.at((0, 0.19, -0.2), rx=-40, ry=180):
                m.poly(star(0.07), 0.0, glow('FFD83A'))


@dataclass(frozen=True)
class LionHood:
    """A hood with round ears and a shaggy mane all round the face."""
    colour: str
    mane: str
    mane_light: str
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        m.ball(HEAD_CENTRE + Vector((0, 0.03, -0.035)), (0.262, 0.228, 0.235), gloss(self.colour), 12, 7)
        dark, light = sheen(self.mane, self.mane), sheen(self.mane_light, self.mane)
        for layer, (count, reach, radius) in enumerate(((12, 1.0, 0.078), (6, 0.8, 0.066))):
            for k, a in enumerate(span(0, 360 - 360 / count, count - 1)):
                x, y = sin(radians(a + 13 * layer)), cos(radians(a + 13 * layer))
                long = reach * (1.0 + 0.25 * ((k * 7) % 3) / 2)
                root = (x * 0.2, y * 0.19 + 0.01, 0.05 - 0.05 * layer)
                tuft(m, root, (x * 0.27, y * 0.255, 0.0 - 0.06 * layer),
                     (x * (0.2 + 0.13 * long), y * (0.19 + 0.12 * long) - 0.02, -0.08 - 0.06 * layer), radius,
                     light if (k + layer) % 2 else dark, 4)
        for s in (-1, 1):
            ear = HEAD_CENTRE + Vector((s * 0.17, 0.22, -0.02))
            m.ball(ear, (0.065, 0.06, 0.035), gloss(self.colour), 8, 4)
            m.ball(ear + Vector((0, 0, 0.02)), (0.035, 0.032, 0.02), 'FFB1A3', 6, 3)


@dataclass(frozen=True)
class Antenna:
    """A robot's antenna with a glowing bubble on its tip, and two small bubbles drifting off it."""
    colour: str
    glow_colour: str
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        base = HEAD_CENTRE + Vector((0, 0.19, -0.02))
        m.lathe(base, [(0.05, 0.0), (0.045, 0.03), (0.0, 0.035)], 8, gloss(self.colour))
        tip = base + Vector((0.03, 0.16, -0.03))
        m.tube([base, base + Vector((0, 0.08, 0)), tip], 0.012, gloss(self.colour), 5)
        m.ball(tip, 0.042, glow(self.glow_colour), 8, 4)
        for offset, r in ((Vector((0.06, 0.05, 0)), 0.022), (Vector((0.1, 0.1, -0.02)), 0.014)):
            m.ball(tip + offset, r, glow(self.glow_colour, 0.8), 6, 3)


@dataclass(frozen=True)
class Band:
    """A plain ring round a puff or bun, or a scarf tied round the head."""
    colour: str
    at: tuple
    radius: float
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        centre = HEAD_CENTRE + Vector(self.at)
        ring = [centre + Vector((self.radius * cos(a), 0, self.radius * sin(a))) for a in span(0, 2 * pi, 10)]
        m.tube(ring, 0.018, self.colour, 4)
