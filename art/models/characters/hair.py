"""Hair: a glossy shell over the crown and back of the skull, and what grows from it: tufts, spikes,
puffs, a bob, a ponytail, buns, twists, curls. Whatever would stand through a helmet goes in the
"HatHair" node, which the game hides while a helmet is worn.
"""
from dataclasses import dataclass
from math import cos, radians, sin

from mathutils import Vector

from kit.geom import span
from kit.palette import gloss, gradient

from models.rider.skeleton import HEAD_CENTRE

HAT_HAIR = 'HatHair'


def sheen(colour, light):
    return gradient(gloss(light), gloss(colour), 0.7, 1.0)


def tuft(m, root, bend, tip, radius, colour, count=5):
    """A tapering lock of hair from root through bend to tip (offsets from the head's centre)."""
    a, b, c = (HEAD_CENTRE + Vector(v) for v in (root, bend, tip))
    middle = (b + c) / 2 + (b - a) * 0.12
    m.tube([a, b, middle, c], [radius * 0.8, radius, radius * 0.62, 0], colour, count)


@dataclass(frozen=True)
class Shell:
    """The hair's base: an egg over the skull set back from the face; `cover` brings it further forward
    and down over the forehead, `tight` hugs the skull."""
    colour: str
    light: str = None
    cover: float = 0.0
    tight: float = 0.0
    node: str = 'Body'

    def __call__(self, m, skull):
        rx, ry, rz = skull.radii
        grow = 1.108 - 0.085 * self.tight
        centre = HEAD_CENTRE + Vector((0, 0.012 + 0.008 * self.cover, -0.04 + 0.025 * self.cover))
        colour = sheen(self.colour, self.light) if self.light else gloss(self.colour)
        m.ball(centre, (rx * grow, ry * 1.036, rz * 1.02), colour, 12, 7)


@dataclass(frozen=True)
class Tufts:
    """Locks all round the back and sides, and a few standing up off the front."""
    colour: str
    light: str
    front: int = 3
    node: str = 'Body'

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        for a in span(-80, 80, 5):
            x, z = sin(radians(a)), -cos(radians(a))
            tuft(m, (x * 0.19, 0.03, z * 0.18 - 0.02), (x * 0.218, -0.068, z * 0.19 - 0.03),
                 (x * 0.27, -0.145, z * 0.24 - 0.05), 0.052, c)
        for s in (-1, 1):
            tuft(m, (s * 0.19, 0.1, 0.08), (s * 0.212, 0.04, 0.085), (s * 0.21, -0.048, 0.092), 0.034, c)
        for x, dx, dy in ((-0.03, -0.1, 0.02), (0.02, -0.02, 0.07), (0.06, 0.09, 0.04))[:self.front]:
            tuft(m, (x * 0.6, 0.105, 0.143), (x + dx * 0.3, 0.143 + dy * 0.3, 0.215),
                 (x + dx * 1.2, 0.152 + dy * 1.3, 0.277), 0.04, c)


@dataclass(frozen=True)
class Spikes:
    """Stiff spikes swept up and back off the crown, a fringe of short ones over the brow."""
    colour: str
    light: str
    length: float = 1.0
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        k = self.length
        for i, a in enumerate(span(-70, 70, 6)):
            x = sin(radians(a)) * 0.16
            lean = 0.5 + 0.5 * cos(radians(a))
            tuft(m, (x * 0.7, 0.15, 0.05 - 0.06 * (i % 2)), (x * 1.05, 0.2 + 0.03 * lean, -0.02),
                 (x * 1.5, 0.24 + 0.1 * k * lean, -0.14 - 0.06 * k), 0.055, c)
        for x in (-0.1, -0.035, 0.035, 0.1):
            tuft(m, (x * 0.8, 0.13, 0.13), (x, 0.15, 0.19), (x * 1.4, 0.175 + 0.03 * k, 0.24), 0.04, c)


@dataclass(frozen=True)
class Puffs:
    """Two round puffs of curls high on either side of the crown."""
    colour: str
    light: str
    size: float = 1.0
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        r = 0.125 * self.size
        for s in (-1, 1):
            centre = HEAD_CENTRE + Vector((s * 0.17, 0.17, -0.05))
            m.ball(centre, (r, r * 0.95, r), c, 10, 6)
            for a in span(0, 288, 4):
                d = Vector((cos(radians(a)) * 0.8, sin(radians(a)) * 0.8, -0.3)).normalized()
                m.ball(centre + d * r * 0.8 + Vector((s * 0.02, 0, 0)), r * 0.42, c, 6, 3)


@dataclass(frozen=True)
class Bob:
    """A chin-length bob: a bell of hair round the sides and back, open over the face, and a straight
    fringe across the brow."""
    colour: str
    light: str
    length: float = 1.0
    node: str = 'Body'

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        rx, _, rz = skull.radii
        k = self.length
        profile = [(0.19, -0.14 * k), (0.232, -0.125 * k), (0.255, -0.06), (0.258, 0.02), (0.245, 0.09),
                   (0.215, 0.15)]
        around = span(radians(50), radians(310), 12)
        point = lambda a, j: HEAD_CENTRE + Vector((profile[j][0] * rx / 0.222 * sin(a), profile[j][1],
                                                   profile[j][0] * rz / 0.199 * cos(a) - 0.02))
        m.grid(around, list(range(len(profile))), point, c, smooth=True)
        for a in span(80, 280, 4):
            x, z = sin(radians(a)), cos(radians(a))
            tuft(m, (x * 0.235, -0.02, z * 0.225 - 0.02), (x * 0.25, -0.1 * k, z * 0.24 - 0.02),
                 (x * 0.215, -0.165 * k, z * 0.205 - 0.02), 0.05, c)
        m.ball(HEAD_CENTRE + Vector((0, 0.105, 0.105)), (0.205, 0.08, 0.115), c, 10, 4, rx=-28)


@dataclass(frozen=True)
class Ponytail:
    """Hair drawn back into a high tail that swings down behind, and a side-swept fringe."""
    colour: str
    light: str
    length: float = 1.0
    node: str = 'Body'

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        k = self.length
        root = HEAD_CENTRE + Vector((0, 0.14, -0.17))
        m.ball(root, (0.05, 0.045, 0.04), gloss('FF3D7A'), 6, 3)
        path = [root + Vector(v) for v in ((0, 0, -0.02), (0, 0.02, -0.1), (0, -0.1 * k, -0.2),
                                            (0, -0.26 * k, -0.2), (0, -0.36 * k, -0.15))]
        m.tube(path, [0.05, 0.075, 0.078, 0.06, 0.0], c, 7)
        tuft(m, (-0.05, 0.17, 0.12), (0.05, 0.15, 0.19), (0.17, 0.07, 0.19), 0.05, c)
        tuft(m, (0.0, 0.17, 0.12), (0.09, 0.14, 0.18), (0.2, 0.03, 0.16), 0.04, c)


@dataclass(frozen=True)
class Buns:
    """Two round buns on top, short locks framing the face."""
    colour: str
    light: str
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        for s in (-1, 1):
            m.ball(HEAD_CENTRE + Vector((s * 0.13, 0.2, -0.04)), (0.085, 0.08, 0.085), c, 9, 5)
            m.ball(HEAD_CENTRE + Vector((s * 0.13, 0.15, -0.04)), (0.07, 0.02, 0.07), gloss('FF7A14'), 8, 2)


@dataclass(frozen=True)
class Fringe:
    """Short locks falling over the brow and framing the cheeks."""
    colour: str
    light: str
    sides: bool = True
    node: str = 'Body'

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        for x, dx in ((-0.11, -0.03), (-0.04, 0.0), (0.03, 0.02), (0.1, 0.04)):
            tuft(m, (x * 0.8, 0.16, 0.1), (x, 0.14, 0.18), (x + dx, 0.085, 0.215), 0.045, c)
        if self.sides:
            for s in (-1, 1):
                tuft(m, (s * 0.19, 0.1, 0.06), (s * 0.225, 0.0, 0.07), (s * 0.215, -0.1, 0.08), 0.036, c)


@dataclass(frozen=True)
class Twists:
    """Short thick twists standing up all over the crown, each ending in a round tip."""
    colour: str
    light: str
    node: str = HAT_HAIR

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        for ring, (count, up, out) in enumerate(((7, 0.2, 0.13), (3, 0.235, 0.06))):
            for a in span(-150 + 20 * ring, 150 - 20 * ring, count - 1):
                x, z = sin(radians(a)), cos(radians(a))
                root = Vector((x * out, up - 0.04, z * out - 0.02))
                tip = root + Vector((x * 0.05, 0.085 - 0.01 * ring, z * 0.05))
                m.tube([HEAD_CENTRE + root, HEAD_CENTRE + tip], 0.036, c, 5)
                m.ball(HEAD_CENTRE + tip, 0.039, c, 5, 3)


@dataclass(frozen=True)
class Curls:
    """Loose curls round the nape and over the ears, in two staggered rows."""
    colour: str
    light: str
    node: str = 'Body'

    def __call__(self, m, skull):
        c = sheen(self.colour, self.light)
        for row, (y, radius, count) in enumerate(((0.01, 0.062, 6), (-0.085, 0.055, 5))):
            for a in span(-105 + 10 * row, 105 - 10 * row, count - 1):
                x, z = sin(radians(a)), -cos(radians(a))
                tip = Vector((x * 0.26, y - 0.03, z * 0.235 - 0.03))
                tuft(m, (x * 0.2, y + 0.06, z * 0.18 - 0.03), (x * 0.25, y, z * 0.225 - 0.03), tip, radius, c, 6)
