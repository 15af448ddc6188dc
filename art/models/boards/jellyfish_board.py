"""Skateboards/JellyfishBoard, "Invader": a deep-sea deck with a pixel jellyfish from outer space on the nose,
its glowing tentacles trailing down to the tail."""
from kit.palette import glow

from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .prints import Print, invader, spines

BOARD = Board(
    'JellyfishBoard',
    Deck(edge='14CFC4', grip='1B1446', under='7A52E0'),
    Gear(wheels='9BE6FF', hubs='FF3D7A'),
    prints=(Print(invader(0.34, 0.017, glow('FF5FD2'), '1B1446', ('5FF5E8', 'FF9DEB'))),
            Print(spines(glow('FFFDF6'), [(-0.06, 0.3), (0.05, 0.18), (-0.03, -0.05), (0.07, -0.2), (-0.05, -0.32)],
                         0.012) + invader(0.05, 0.024, 'FF5FD2', '1B1446'), BOTTOM)),
)
build = BOARD.build
