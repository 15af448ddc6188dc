"""Skateboards/CactusBoard, "Cactus": the deck is a saguaro seen from above, ribbed and prickly, its two arms
reaching out and up towards the nose, a pink flower on top and terracotta wheels.

The right arm starts ahead of the back truck, out of the way of the pushing foot.
"""
from math import cos, pi, sin

from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .parts import cut
from .prints import Print, flower, ribs, spines

GREEN, DARK, LIGHT = '4CC35A', '2E8C45', '8FE36A'
WIDTHS = (0.045, 0.085, 0.115, 0.125, 0.126, 0.124, 0.126, 0.125, 0.115, 0.085, 0.045)


def arm(root, reach, rise, width):
    """Out from the trunk at `root` (z), across by `reach`, then up by `rise` to a rounded tip."""
    x0, x1 = 0.11, 0.11 + reach
    tip = [(x1 - width / 2 + width / 2 * cos(a), root + rise + width / 2 * sin(a)) for a in
           [pi * i / 2 for i in range(3)]]
    return [(x0, root - width / 2), (x1 - width / 2, root - width / 2), (x1 + width / 2 * 0.15, root),
            *tip[:1], *tip[1:], (x1 - width, root + width / 2), (x0, root + width / 2)]


RIGHT = arm(0.03, 0.1, 0.2, 0.055)
LEFT = [(-x, z) for x, z in arm(-0.12, 0.085, 0.17, 0.05)]
SPINES = [(x, z) for x in (-0.07, 0.0, 0.07) for z in (-0.34, -0.14, 0.06, 0.26)]

BOARD = Board(
    'CactusBoard',
    Deck(WIDTHS, edge=DARK, grip=GREEN, stripe='43B553', under=DARK),
    Gear(wheels='E0705A', hubs='FFD36B', trucks='FFF0D2'),
    prints=(Print(ribs(DARK, (-0.07, 0.07), -0.26, 0.26) + spines('FFFDF6', SPINES, 0.012) + flower(0.0, 0.37, 0.07)),
            Print(ribs(GREEN, (-0.07, 0.07), -0.26, 0.26), BOTTOM)),
    parts=(cut(RIGHT, 0.1, GREEN, DARK), cut(LEFT, -0.05, GREEN, DARK)),
)
build = BOARD.build
