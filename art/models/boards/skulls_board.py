"""Skateboards/SkullsBoard, "Skull": an ink deck with a skull and crossbones on the nose and a second skull
grinning back at the chase camera from the tail."""
from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .prints import Print, skull

BOARD = Board(
    'SkullsBoard',
    Deck(edge='FFFDF6', grip='2A1B52', stripe='3A2A78', under='F5302E'),
    Gear(wheels='F5302E', hubs='2A1B52', trucks='2A1B52'),
    prints=(Print(skull(0.31, 0.16) + skull(-0.34, 0.12, bones=False)),
            Print(skull(0.0, 0.22), BOTTOM)),
)
build = BOARD.build
