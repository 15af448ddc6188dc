"""Skateboards/EagleBoard, "Eagle": an eagle spread over the deck, its white head and hooked beak at the
nose, wings swept forward from the middle and a fan of white tail feathers behind, on gold wheels.

The right wing starts ahead of the back truck, out of the way of the pushing foot.
"""
from kit.outline import circle

from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .parts import cut
from .prints import Print

BROWN, DARK, WHITE, BEAK = '8A552E', '5A3520', 'FFFDF6', 'FFC61A'
WIDTHS = (0.05, 0.085, 0.11, 0.125, 0.128, 0.125, 0.125, 0.12, 0.105, 0.08, 0.04)
# the right wing in plan, from its root along the deck edge out to three fingered tips
WING = [(0.11, 0.0), (0.2, 0.07), (0.27, 0.17), (0.25, 0.175), (0.255, 0.2), (0.225, 0.2), (0.225, 0.225),
        (0.19, 0.205), (0.11, 0.2)]
TAIL = [(-0.07, -0.4), (0.07, -0.4), (0.1, -0.54), (0.06, -0.52), (0.035, -0.56), (0.0, -0.53), (-0.035, -0.56),
        (-0.06, -0.52), (-0.1, -0.54)]
BILL = [(-0.035, 0.42), (0.035, 0.42), (0.03, 0.47), (0.012, 0.52), (-0.005, 0.53), (-0.02, 0.5), (-0.03, 0.47)]


def head():
    return [(circle(0.1, 8, 0, 0.37, 0.1), WHITE, 0)]


def scallops(rows):
    """Rows of feather tips down the back, pointing to the tail."""
    out = []
    for k, z in enumerate(rows):
        for i in range(3 + k % 2):
            x = (i - (2 + k % 2) / 2) * 0.055
            out.append(([(x - 0.026, z), (x + 0.026, z), (x, z - 0.04)], DARK, 0))
    return out


BOARD = Board(
    'EagleBoard',
    Deck(WIDTHS, edge=DARK, grip=BROWN, under=DARK),
    Gear(wheels='FFC61A', hubs=DARK),
    prints=(Print(head() + scallops((0.26, -0.02, -0.16, -0.3))), Print(head(), BOTTOM)),
    parts=(cut(WING, 0.1, BROWN, DARK, mirror=True), cut(TAIL, -0.43, WHITE, 'D5DFF2'), cut(BILL, 0.44, BEAK)),
)
build = BOARD.build
