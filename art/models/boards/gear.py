"""Trucks and wheels under the deck. Every board shares their places, so that the wheels meet the road at
the origin and the deck top stands where the rider's feet are."""
from dataclasses import dataclass

from kit.palette import gloss

TRUCKS = (-0.25, 0.25)              # along the deck
WHEEL_Y, WHEEL_X, AXLE = -0.088, 0.115, 0.014
WHEEL_RADIUS, WHEEL_HALF_WIDTH = 0.05, 0.029
SIDES = 7


@dataclass
class Gear:
    wheels: object = '9CF53C'       # a colour, or four: left back, right back, left front, right front
    hubs: str = 'white'
    trucks: str = 'steel'

    def build(self, m):
        for k, z in enumerate(TRUCKS):
            self._truck(m, z)
            for j, s in enumerate((-1, 1)):
                self._wheel(m, s, z, self._colour(2 * k + j))

    def _colour(self, index):
        return self.wheels if isinstance(self.wheels, str) else self.wheels[index]

    def _truck(self, m, z):
        m.box((0, -0.055, z), (0.056, 0.05, 0.06), gloss(self.trucks))
        m.tube([(-0.105, WHEEL_Y, z), (0.105, WHEEL_Y, z)], AXLE, gloss(self.trucks), 5)

    def _wheel(self, m, s, z, colour):
        r, h = WHEEL_RADIUS, WHEEL_HALF_WIDTH
        # the inner face is an open ring: the truck hides the hole
        profile = [(0.5 * r, -h), (r, -0.45 * h), (r, 0.45 * h), (0.55 * r, h), (0, 0.8 * h)]
        cap = len(profile) - 2
        hub = lambda i, j: gloss(self.hubs) if j == cap else gloss(colour)
        m.lathe((s * WHEEL_X, WHEEL_Y, z), profile, SIDES, None, face_colour=hub, rz=-90 * s)
