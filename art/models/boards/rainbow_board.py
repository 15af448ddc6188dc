"""Skateboards/RainbowBoard, "Rainbow": bands of the rainbow slanting across a white deck, a cloud on
the nose, and a wheel of every colour."""
from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .prints import Print, arcs, cloud, rainbow

BANDS = ('F5302E', 'FF7A14', 'FFD83A', '6FDD4A', '1F6BFF', '7A52E0')

BOARD = Board(
    'RainbowBoard',
    Deck(edge='FFFDF6', grip='FFFDF6', under='7A52E0'),
    Gear(wheels=('F5302E', 'FFD83A', '1F6BFF', '6FDD4A'), hubs='FFFDF6'),
    prints=(Print(rainbow(BANDS, 0.105, 0.12, -0.38) + cloud(0.0, 0.38, 0.1)),
            Print(arcs(-0.1, BANDS, 0.03, 0.017) + cloud(0.0, 0.3, 0.12), BOTTOM)),
)
build = BOARD.build
