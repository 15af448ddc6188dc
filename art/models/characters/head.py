"""Heads: a big rounded skull whose jaw and chin can be shaped, and drawings laid on it as flat shapes.

The face looks along +z. Everything is modelled round the standard head centre; the build then lifts
the head onto its own neck, so the helmets that hang from the "Head" joint fit every character.
"""
from dataclasses import dataclass
from math import cos, pi, sin, sqrt

from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from kit.outline import signed_area
from kit.palette import rgba

from models.rider.skeleton import HEAD_CENTRE, HEAD_RADII

SKIN_FINISH = 0.62
RINGS, AROUND = 11, 18


@dataclass(frozen=True)
class Skull:
    """An egg: `radii` across, up and front to back; below the eyes `jaw` widens (or, below 0, narrows)
    the face towards the chin and `chin` stretches it downwards."""
    radii: tuple = tuple(HEAD_RADII)
    jaw: float = 0.0
    chin: float = 1.0
    skin: str = 'FFBE8E'

    def size(self, y):
        """(half width, half depth) of the ring at height y from the centre."""
        rx, ry, rz = self.radii
        low = min(0.0, y) / (ry * self.chin)
        high = max(0.0, y) / ry
        u = low if y < 0 else high
        ring = sqrt(max(0.0, 1 - u * u))
        widen = 1 + self.jaw * max(0.0, -low) * (1.4 - max(0.0, -low))
        return rx * ring * widen, rz * ring * (1 + 0.3 * self.jaw * max(0.0, -low))

    def bottom(self):
        return -self.radii[1] * self.chin

    def colour(self, shade=1.0):
        return rgba(self.skin, shade, SKIN_FINISH)

    def front(self, x, y, lift=0.0, back=False):
        """A point and normal on the skull's front (or back) over (x, y) of the face plane."""
        w, d = self.size(y)
        z = d * sqrt(max(0.01, 1 - (x / max(w, 1e-4)) ** 2))
        p = Vector((x, y, -z if back else z))
        n = Vector((x / (w * w), y / (self.radii[1] * (self.chin if y < 0 else 1.0)) ** 2, p.z / (d * d))).normalized()
        return HEAD_CENTRE + p + n * lift, n

    def build(self, m):
        ys = [self.bottom() * cos(pi * j / RINGS) if j < RINGS / 2 else self.radii[1] * -cos(pi * j / RINGS)
              for j in range(RINGS + 1)]
        rows = []
        for y in ys:
            w, d = self.size(y)
            rows.append([HEAD_CENTRE + Vector((w * sin(2 * pi * i / AROUND), y, d * cos(2 * pi * i / AROUND)))
                         for i in range(AROUND)])
        m.rings(rows, self.colour())


def decal(m, outline, colour, lift, skull=None, back=False, centre=None, radii=None):
    """A flat drawing wrapped onto a skull's front (or back), or onto an ellipsoid at `centre` with
    `radii`, floating `lift` off it and reading the right way round to whoever looks at that side."""
    if signed_area(outline) < 0:
        outline = outline[::-1]
    flat = [Vector((x, y, 0)) for x, y in outline]
    faces = [list(t) for t in tessellate_polygon([flat])]
    side = -1 if back else 1
    if skull is not None:
        wrapped = [skull.front(-side * x, y, lift, back) for x, y in outline]
    else:
        wrapped = [_on_ellipsoid(-side * x, y, centre, radii, lift, back) for x, y in outline]
    with m.unshaded():
        m.add([p for p, _ in wrapped], faces, colour, [n for _, n in wrapped], facing=(0, 0, side))


def _on_ellipsoid(x, y, centre, radii, lift, back):
    z = radii.z * sqrt(max(0.01, 1 - (x / radii.x) ** 2 - (y / radii.y) ** 2))
    p = Vector((x, y, -z if back else z))
    n = Vector((p.x / radii.x ** 2, p.y / radii.y ** 2, p.z / radii.z ** 2)).normalized()
    return centre + p + n * lift, n


@dataclass(frozen=True)
class Ears:
    size: float = 1.0
    height: float = -0.03

    def __call__(self, m, skull):
        w, _ = skull.size(self.height)
        for s in (-1, 1):
            m.ball(HEAD_CENTRE + Vector((s * (w - 0.004), self.height, 0)),
                   (0.034 * self.size, 0.05 * self.size, 0.028 * self.size), skull.colour(), 6, 3)


@dataclass(frozen=True)
class Nose:
    """A ball on the face: `size` across, `length` out of the face, a touch darker than the skin."""
    size: float = 1.0
    length: float = 1.0
    height: float = -0.056
    shade: float = 0.9

    def __call__(self, m, skull):
        if not self.size:
            return
        p, n = skull.front(0, self.height, 0.004)
        radii = (0.025 * self.size, 0.018 * self.size * (0.8 + 0.2 * self.length), 0.021 * self.length)
        m.ball(p, radii, rgba(skull.skin, self.shade, SKIN_FINISH), 6, 3)
