"""Skateboards/RVBoard, "RV": the deck is the flat roof of a camper van, with retro stripes, a skylight
over the cab and a roof box on the tail, where the chase camera looks; its body hangs just under the deck
with windows and a door, headlights at the nose and glowing tail lights at the back, and the wheels turn
in its arches.

The body is shallow, so a grind rail across the deck only brushes it.
"""
from kit.outline import circle, rounded_rect
from kit.palette import gloss, glow

from .board import Board
from .deck import BOTTOM, THICKNESS, Deck
from .gear import TRUCKS, Gear
from .parts import FIN, block, fin
from .prints import Print, stripes_along

WHITE, CREAM, GLASS = 'FFFDF6', 'FFF0D2', '2F55B0'
STRIPES = ('C7762A', 'FF7A14', 'FFC61A')
WIDTHS = (0.1, 0.122, 0.132, 0.136, 0.136, 0.136, 0.136, 0.136, 0.132, 0.122, 0.1)
SIDE_X = 0.132                      # the body's walls, just inside the deck's edge
SKIRT = 0.036                       # how far the body hangs below the deck
ARCH = 0.058                        # half the gap round each wheel
END = 0.405
ROOF_BOX = (0, 0.0225, -0.36)       # behind the back foot


def _spans():
    """The wall's stretches between the wheel arches, along z."""
    cuts = [-END] + [c for z in TRUCKS for c in (z - ARCH, z + ARCH)] + [END]
    return list(zip(cuts[::2], cuts[1::2]))


def _wall(a, b):
    top, bottom = 0.0 - THICKNESS + 0.004, -THICKNESS - SKIRT
    return [(a, top), (b, top), (b, bottom), (a, bottom)]


def body(m, deck):
    for s in (-1, 1):
        for a, b in _spans():
            fin(_wall(a, b), 0.0, CREAM, x=s * (SIDE_X - FIN / 2))(m, deck)
        _windows(m, s)
    for s in (-1, 1):
        with m.at((0, 0, s * (END + 0.004)), ry=0 if s < 0 else 180):
            m.rect(0, -THICKNESS - SKIRT / 2 + 0.006, 0.24, SKIRT + 0.02, 0.0, gloss(CREAM))
            lamp = glow('FF3D2E') if s < 0 else glow('FFF2B0')
            for x in (-0.085, 0.085):
                m.poly(circle(0.019, 6, x, -THICKNESS - SKIRT / 2), -0.002, lamp)


def _windows(m, s):
    y = -THICKNESS - SKIRT / 2 + 0.004
    with m.at((s * (SIDE_X + 0.0015), 0, 0), ry=-90 * s):
        for z in (-0.13, 0.0, 0.13, 0.36):
            m.poly(rounded_rect(0.07 if abs(z) < 0.3 else 0.05, 0.02, 0.006, 1, s * z, y), 0.0, gloss(GLASS))


BOARD = Board(
    'RVBoard',
    Deck(WIDTHS, kick=0.0, edge=WHITE, grip=WHITE, stripe=CREAM, under=CREAM),
    Gear(wheels='2B2748', hubs=WHITE),
    prints=(Print([d for k, c in enumerate(STRIPES) for d in stripes_along((-0.105 + 0.014 * k, 0.105 - 0.014 * k),
                                                                           -0.43, 0.43, 0.01, c)]
                  + [(rounded_rect(0.1, 0.08, 0.02, 2, 0, 0.36), gloss('9BE6FF'), 0)]),
            Print(stripes_along((0.0,), -0.3, 0.3, 0.05, STRIPES[1]), BOTTOM)),
    parts=(body, block(ROOF_BOX, (0.14, 0.045, 0.1), 'D5DFF2', 0.0)),
)
build = BOARD.build
