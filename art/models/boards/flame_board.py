"""Skateboards/FlameBoard, "Blaze": an ink deck with flames licking up from the tail, on orange wheels."""
from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .prints import Print, flames

BOARD = Board(
    'FlameBoard',
    Deck(edge='F5302E', grip='2A1B52', under='FF7A14'),
    Gear(wheels='FF7A14', hubs='FFE23A'),
    prints=(Print(flames(-0.44, 0.62)),
            Print(flames(-0.42, 0.8, ('red', 'FFE23A'), (-0.06, 0.06), (1.0, 0.8)), BOTTOM)),
)
build = BOARD.build
