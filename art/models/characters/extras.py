"""Small things worn on the face and body: glasses, a sticking plaster, a robot's visor, a tail."""
from dataclasses import dataclass

from mathutils import Vector

from kit.outline import circle, rounded_rect
from kit.palette import gloss, rgba
from kit.rig import blend

from models.rider.skeleton import HIP_Y

from .hair import sheen
from .head import decal


@dataclass(frozen=True)
class Glasses:
    """Round frames standing just off the face, over the eyes."""
    colour: str
    gap: float = 0.088
    height: float = -0.012
    size: float = 0.066

    def __call__(self, m, skull):
        for s in (-1, 1):
            middle, normal = skull.front(s * self.gap, self.height, 0.03)
            ring = [middle + Vector((self.size * p[0], self.size * p[1], 0)) for p in
                    ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7), (1, 0))]
            m.tube(ring, 0.011, gloss(self.colour), 4)
            temple, _ = skull.front(s * 0.2, self.height, 0.01)
            m.tube([middle + Vector((s * self.size, 0, -0.005)), temple + Vector((0, 0, -0.03))], 0.008,
                   gloss(self.colour), 3)
        left, _ = skull.front(-self.gap + self.size, self.height + 0.01, 0.03)
        right, _ = skull.front(self.gap - self.size, self.height + 0.01, 0.03)
        m.tube([left, (left + right) / 2 + Vector((0, 0.008, 0.006)), right], 0.009, gloss(self.colour), 3)


@dataclass(frozen=True)
class Plaster:
    """A sticking plaster across one cheek, from the last fall."""
    at: tuple = (0.13, -0.05)

    def __call__(self, m, skull):
        x, y = self.at
        decal(m, rounded_rect(0.085, 0.034, 0.014, 2, x, y), 'FFE0B8', 0.007, skull)
        decal(m, rounded_rect(0.03, 0.026, 0.006, 1, x, y), 'F0B890', 0.0085, skull)


@dataclass(frozen=True)
class Visor:
    """A dark glass face plate for a robot's screen face."""
    colour: str = '1A1440'
    rim: str = '7A52E0'

    def __call__(self, m, skull):
        decal(m, rounded_rect(0.33, 0.225, 0.09, 4, 0, -0.03), self.rim, 0.005, skull)
        decal(m, rounded_rect(0.305, 0.2, 0.08, 4, 0, -0.03), rgba(self.colour, finish=0.5), 0.0075, skull)


@dataclass(frozen=True)
class Tail:
    """A tail from the seat, curling up behind, with a tuft on its tip."""
    colour: str
    tuft: str
    tuft_light: str

    def __call__(self, m, skin):
        with m.skinned(blend('Hips', 'Chest', 1, HIP_Y, HIP_Y + 0.2)):
            path = [Vector(p) for p in ((0, 0.36, -0.1), (0, 0.3, -0.2), (0.03, 0.33, -0.3), (0.06, 0.45, -0.33))]
            m.tube(path, [0.024, 0.022, 0.02, 0.018], self.colour, 5)
            m.ball(path[-1] + Vector((0.01, 0.03, 0)), (0.045, 0.06, 0.045), sheen(self.tuft, self.tuft_light), 7, 4)


@dataclass(frozen=True)
class PawPrint:
    """A paw on the back of a top: a pad and four toes, as outlines for a Print."""
    size: float = 1.0

    def outlines(self):
        k = self.size
        pad = circle(0.05 * k, 10, 0, -0.02 * k, 0.042 * k)
        toes = [circle(0.02 * k, 7, x * k, y * k, 0.024 * k) for x, y in
                ((-0.06, 0.04), (-0.022, 0.068), (0.022, 0.068), (0.06, 0.04))]
        return [pad] + toes
