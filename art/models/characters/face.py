"""Faces: eyes, brows, mouths, cheeks and freckles, drawn on the skull as flat shapes so that they stay
crisp from the chase camera with no texture. Coordinates are the face plane's, from the head's centre,
x as the viewer facing the character sees it.
"""
from dataclasses import dataclass
from math import cos, pi, sin

from kit.geom import span
from kit.outline import circle
from kit.palette import glow, gradient, rgba

from models.rider.skeleton import HEAD_CENTRE

from .head import decal

WHITE = rgba('white', finish=0.8)
PUPIL = '1C1238'


@dataclass(frozen=True)
class Eyes:
    iris: tuple = ('12608F', '35D0C0')    # dark (bottom) and light (top)
    gap: float = 0.088                     # from the middle to each eye
    height: float = -0.012
    size: float = 1.0
    tall: float = 1.0                      # height against width
    lid: float = 0.0                       # how far the upper lid comes down, 0 to about 0.5
    lashes: int = 0                        # flicks off each outer corner
    inward: float = 0.009                  # the irises turned a little to the nose reads as friendly

    def __call__(self, m, skull):
        k = self.size
        for s in (-1, 1):
            x, y = s * self.gap, self.height
            w, h = 0.05 * k, 0.059 * k * self.tall
            decal(m, circle(w + 0.005 * k, 14, x + s * 0.002, y + 0.005, h + 0.006), 'ink', 0.007, skull)
            decal(m, circle(w, 14, x, y - 0.002, h), WHITE, 0.0095, skull)
            iris = gradient(glow(self.iris[0]), glow(self.iris[1]), HEAD_CENTRE.y + y - 0.04, HEAD_CENTRE.y + y + 0.03)
            ix = x - s * self.inward
            decal(m, circle(0.035 * k, 12, ix, y - 0.003, min(0.044 * k, h - 0.01)), iris, 0.0105, skull)
            decal(m, circle(0.021 * k, 10, ix - s * 0.001, y, min(0.028 * k, h - 0.02)), glow(PUPIL), 0.0115, skull)
            decal(m, circle(0.012 * k, 8, ix - 0.014 * k, y + 0.02 * k * self.tall), glow('white'), 0.013, skull)
            if self.lid:
                self._lid(m, skull, x, y, w, h)
            for i in range(self.lashes):
                self._lash(m, skull, x, y, w, h, s, i)

    def _lid(self, m, skull, x, y, w, h):
        """The upper lid in skin, its lower edge inked, over the top of the eye."""
        edge = y + h * (1 - 2 * self.lid)
        top = y + h + 0.012
        outline = [(x + w * 1.15 * cos(a), edge - 0.006 * sin(a)) for a in span(0, pi, 8)] + \
                  [(x - w * 1.15, top), (x + w * 1.15, top)]
        decal(m, outline[::-1], 'ink', 0.0135, skull)
        lid = [(x + w * 1.2 * cos(a), edge + 0.004 - 0.006 * sin(a)) for a in span(0, pi, 8)] + \
              [(x - w * 1.2, top + 0.004), (x + w * 1.2, top + 0.004)]
        decal(m, lid[::-1], skull.colour(), 0.0142, skull)

    def _lash(self, m, skull, x, y, w, h, s, i):
        a = 0.5 + 0.35 * i
        base = (x + s * w * cos(a), y + h * sin(a))
        tip = (base[0] + s * 0.03, base[1] + 0.012 + 0.008 * i)
        decal(m, [base, (base[0] + s * 0.006, base[1] - 0.01), tip], 'ink', 0.0125, skull)


@dataclass(frozen=True)
class ScreenEyes:
    """A robot's eyes: glowing rounded shapes on a dark visor, no whites."""
    colour: str = '6FF4FF'
    gap: float = 0.085
    height: float = 0.0

    def __call__(self, m, skull):
        for s in (-1, 1):
            x = s * self.gap
            decal(m, circle(0.048, 14, x, self.height, 0.056), glow(self.colour, 0.55), 0.009, skull)
            decal(m, circle(0.034, 12, x, self.height + 0.004, 0.042), glow(self.colour), 0.0105, skull)
            decal(m, circle(0.012, 8, x - 0.013, self.height + 0.02), glow('white'), 0.012, skull)


@dataclass(frozen=True)
class Brows:
    colour: str
    thick: float = 1.0
    tilt: float = 0.0       # above 0 the inner ends rise (eager, worried), below 0 they drop (set, fierce)
    arch: float = 1.0
    height: float = 0.0
    length: float = 1.0

    def __call__(self, m, skull):
        t, y0 = self.thick, self.height
        for s in (-1, 1):
            inner, outer = s * 0.045, s * (0.045 + 0.105 * self.length)
            middle = (inner + outer) / 2
            low = [(inner, 0.068 + y0 + 0.022 * self.tilt), (middle, 0.083 + y0 + 0.012 * (self.arch - 1)),
                   (outer, 0.072 + y0 - 0.01 * self.tilt)]
            high = [(outer - s * 0.004, low[2][1] + 0.016 * t), (middle, low[1][1] + 0.023 * t),
                    (inner + s * 0.002, low[0][1] + 0.024 * t)]
            decal(m, low + high, self.colour, 0.008, skull)


@dataclass(frozen=True)
class Grin:
    """An open grin: lips, a row of teeth, a tongue; `gap` parts the two front teeth."""
    width: float = 1.0
    open: float = 1.0
    lip: str = '7A1638'
    gap: bool = False
    height: float = 0.0

    def __call__(self, m, skull):
        w, o, y0 = 0.066 * self.width, self.open, self.height
        smile = lambda t: -0.098 + y0 + 0.02 * t * t
        lips = [(w * t, smile(t)) for t in span(-1, 1, 6)] + \
               [(w * 0.97 * cos(a), -0.086 + y0 - 0.066 * o * sin(a)) for a in span(0.25, pi - 0.25, 7)]
        decal(m, lips, self.lip, 0.007, skull)
        teeth = [(w * 0.83 * t, smile(t) - 0.002) for t in span(-1, 1, 4)] + \
                [(w * 0.73 * t, smile(t) * 0.6 - 0.058 + 0.4 * y0 + 0.03 * (1 - o)) for t in span(1, -1, 4)]
        decal(m, teeth, WHITE, 0.0095, skull)
        if self.gap:
            decal(m, [(-0.004, smile(0)), (0.004, smile(0)), (0.004, smile(0) - 0.03), (-0.004, smile(0) - 0.03)],
                  self.lip, 0.0105, skull)
        decal(m, circle(0.027 * self.width, 8, 0.004, -0.14 + y0 + 0.04 * (1 - o), 0.011 * o + 0.002), 'FF6F86',
              0.0095, skull)


@dataclass(frozen=True)
class Smile:
    """A closed smile, a curved band; `lean` lifts one corner into a smirk."""
    width: float = 1.0
    curve: float = 1.0
    lean: float = 0.0
    lip: str = '7A1638'
    height: float = 0.0

    def __call__(self, m, skull):
        w = 0.055 * self.width
        line = lambda t: -0.1 + self.height + 0.022 * self.curve * t * t + 0.012 * self.lean * t
        top = [(w * t, line(t)) for t in span(-1, 1, 8)]
        bottom = [(w * t * 0.92, line(t) - 0.013 * (1 - t * t * 0.7)) for t in span(1, -1, 8)]
        decal(m, top + bottom, self.lip, 0.008, skull)
        for t in (-1.05, 1.05):
            decal(m, circle(0.007, 6, w * t, line(t) + 0.002), self.lip, 0.0085, skull)


@dataclass(frozen=True)
class ScreenMouth:
    colour: str = '6FF4FF'

    def __call__(self, m, skull):
        band = [(0.05 * t, -0.09 + 0.02 * t * t) for t in span(-1, 1, 8)] + \
               [(0.05 * t, -0.105 + 0.01 * t * t - 0.012 * (1 - t * t)) for t in span(1, -1, 8)]
        decal(m, band, glow(self.colour), 0.0105, skull)


@dataclass(frozen=True)
class Cheeks:
    colour: str = 'FF9088'
    freckles: str = ''            # a colour for a dusting across the nose and cheeks

    def __call__(self, m, skull):
        blush = rgba(self.colour, finish=0.62)
        for s in (-1, 1):
            decal(m, circle(0.03, 8, s * 0.148, -0.086, 0.017), blush, 0.004, skull)
            if self.freckles:
                for dx, dy in ((0.095, -0.06), (0.12, -0.075), (0.105, -0.09), (0.135, -0.058), (0.07, -0.075)):
                    decal(m, circle(0.0065, 5, s * dx, dy), self.freckles, 0.006, skull)
