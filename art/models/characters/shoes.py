"""Footwear. Every sole stands flat on y = 0 under the ankle at rest, so the clips keep it on the deck."""
from dataclasses import dataclass

from kit.palette import gloss

from models.rider.skeleton import LEG_X, SIDES


@dataclass(frozen=True)
class Trainers:
    """Chunky trainers: a white sole, a coloured upper, a toe cap and laces; `high` raises the collar
    over the ankle into a high-top."""
    colour: str
    sole: str = 'white'
    toe: str = 'white'
    laces: str = 'white'
    high: float = 0.0

    def __call__(self, m, skin):
        for name, s in SIDES:
            with m.skinned('Foot' + name):
                x = s * LEG_X
                m.box((x, 0.018, 0.032), (0.118, 0.037, 0.216), self.sole, 0.017)
                m.box((x, 0.061 + 0.03 * self.high, 0.005 - 0.01 * self.high), (0.103, 0.083 + 0.06 * self.high, 0.147),
                      self.colour, 0.035, 2)
                m.ball((x, 0.041, 0.087), (0.053, 0.039, 0.052), self.toe, 7, 4)
                for z in (0.041, 0.066):
                    m.box((x, 0.112 - z * 0.3, z), (0.055, 0.009, 0.013), self.laces, rx=-25)
                if self.high:
                    m.lathe((x, 0.1 + 0.06 * self.high, -0.005), [(0.052, 0.0), (0.055, 0.02), (0.05, 0.03)], 8,
                            self.sole)


@dataclass(frozen=True)
class Boots:
    """Riding boots: a heel, a pointed toe, a tall shaft with a stitched top."""
    colour: str
    stitch: str
    sole: str = '4A2A1A'

    def __call__(self, m, skin):
        for name, s in SIDES:
            with m.skinned('Foot' + name):
                x = s * LEG_X
                m.box((x, 0.014, 0.04), (0.1, 0.028, 0.2), self.sole, 0.01)
                m.box((x, 0.03, -0.06), (0.08, 0.06, 0.06), self.sole, 0.01)
                m.ball((x, 0.05, 0.07), (0.05, 0.04, 0.085), gloss(self.colour), 8, 4)
                m.lathe((x, 0.03, -0.01), [(0.055, 0.0), (0.056, 0.08), (0.062, 0.15), (0.065, 0.16)], 8,
                        gloss(self.colour))
                m.lathe((x, 0.185, -0.01), [(0.066, -0.01), (0.068, 0.012)], 8, self.stitch)


@dataclass(frozen=True)
class RobotFeet:
    """Boxy feet on rollers' worth of bevels, a glowing strip round each."""
    colour: str
    light: str

    def __call__(self, m, skin):
        for name, s in SIDES:
            with m.skinned('Foot' + name):
                x = s * LEG_X
                m.box((x, 0.035, 0.025), (0.12, 0.07, 0.22), gloss(self.colour), 0.03, 2)
                m.box((x, 0.035, 0.025), (0.124, 0.014, 0.224), self.light)
                m.ball((x, 0.085, -0.01), (0.05, 0.035, 0.05), gloss(self.colour), 7, 3)
