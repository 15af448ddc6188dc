"""The deck: a plan of half widths along its length, the kick of its nose and tail, and its layers of colour.

Deck space has its origin at the middle of the deck's top, x right, z towards the nose. Prints are drawn in
plan, (x, z) as seen from above, and laid onto the top or the bottom, following the kick.
"""
from dataclasses import dataclass
from math import atan, degrees

from mathutils import Vector

from kit.flat import triangles

HALF_LENGTH = 0.45
STATIONS = (-0.45, -0.435, -0.392, -0.315, -0.24, 0.0, 0.24, 0.315, 0.392, 0.435, 0.45)
POPSICLE = (0.03, 0.072, 0.113, 0.132, 0.134, 0.13, 0.134, 0.132, 0.113, 0.072, 0.03)
# the cross-section, as (share of the half width, height): a rounded top edge, a flat top, a flat bottom
SECTION = ((1, -0.015), (0.86, 0), (0.22, 0), (-0.22, 0), (-0.86, 0), (-1, -0.015), (-0.85, -0.032), (0.85, -0.032))
FLAT = 0.86                      # share of the half width that is flat on top, where prints may lie
THICKNESS = 0.032
KICK_START = 0.26                # the kick rises past the trucks
LIFT = 0.0025                    # prints stand this far off the wood
SAG = 0.003                      # a print's triangle is split while it floats more than this over the kick
TOP, BOTTOM = 1, -1


@dataclass
class Deck:
    widths: tuple = POPSICLE
    stations: tuple = STATIONS
    kick: float = 0.75           # 0 for a flat deck
    edge: object = 'FFD83A'      # the rounded top edges
    grip: object = '3A2A78'      # the top, or a function of z
    stripe: object = None        # the middle third of the top (the grip when None), or a function of z
    under: object = 'orange'     # the sides and the bottom

    def rise(self, z):
        """Height of the top over its middle at `z` along the deck."""
        return max(0.0, abs(z) - KICK_START) ** 1.5 * self.kick

    def half_width(self, z):
        s, w = self.stations, self.widths
        if z <= s[0] or z >= s[-1]:
            return w[0] if z <= s[0] else w[-1]
        i = next(k for k in range(len(s) - 1) if s[k] <= z <= s[k + 1])
        t = (z - s[i]) / (s[i + 1] - s[i])
        return w[i] + (w[i + 1] - w[i]) * t

    def surface(self, x, z, side=TOP, lift=LIFT):
        y = self.rise(z) + (lift if side == TOP else -THICKNESS - lift)
        return Vector((x, y, z))

    def tangent(self, z):
        """The top's slope at `z`, as a pitch in degrees for kit.space.place (nose and tail rise)."""
        d = 1e-3
        slope = (self.rise(z + d) - self.rise(z - d)) / (2 * d)
        return -degrees(atan(slope))

    def build(self, m):
        s = self.stations
        middles = [s[0]] + [(a + b) / 2 for a, b in zip(s, s[1:])] + [s[-1]]    # of each ring between rows

        def colour(i, j):
            z = middles[j]
            strip = (self.edge, self.grip, self.stripe or self.grip, self.grip, self.edge)
            chosen = strip[i] if i < len(strip) else self.under
            return chosen(z) if callable(chosen) else chosen

        end = lambda z: [(0, self.rise(z) - 0.015, z * 1.01)] * len(SECTION)
        rows = [[(x * w, self.rise(z) + y, z) for x, y in SECTION] for z, w in zip(self.stations, self.widths)]
        m.rings([end(self.stations[0])] + rows + [end(self.stations[-1])], None, face_colour=colour)

    def print_on(self, m, outline, colour, side=TOP, lift=LIFT):
        """Lay a flat plan outline onto the top or the bottom, split where it would float over the kick."""
        points, faces = [], []
        for tri in triangles(outline):
            for part in self._split([Vector((x, 0, z)) for x, z in tri]):
                first = len(points)
                points += [self.surface(p.x, p.z, side, lift) for p in part]
                faces.append((first, first + 1, first + 2))
        if faces:
            m.add(points, faces, colour, facing=(0, side, 0))

    def _split(self, tri, depth=0):
        mids = [(tri[i] + tri[(i + 1) % 3]) / 2 for i in range(3)]
        sag = max(abs(self.rise(mid.z) - (self.rise(tri[i].z) + self.rise(tri[(i + 1) % 3].z)) / 2)
                  for i, mid in enumerate(mids))
        if sag <= SAG or depth >= 2:
            return [tri]
        a, b, c = tri
        ab, bc, ca = mids
        return [t for part in ([a, ab, ca], [ab, b, bc], [ca, bc, c], [ab, bc, ca]) for t in self._split(part, depth + 1)]
