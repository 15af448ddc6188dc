"""Skateboards/GraffitiBoard, "Road King": the starting board, a kicked deck sprayed over, on green wheels.

A gold crown on the nose, tags on the tail for the chase camera, more underneath for the air.
"""
from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .prints import Print, crown, tags

BOARD = Board(
    'GraffitiBoard',
    Deck(edge='FFD83A', grip='3A2A78', stripe='14CFC4', under='orange'),
    Gear(wheels='9CF53C'),
    prints=(Print(crown(0.34, 0.13) + tags(-0.33)),
            Print(tags(0.12, ('pink', 'FFE23A', '14CFC4')) + tags(-0.2, ('14CFC4', 'pink', 'FFE23A')), BOTTOM)),
)
build = BOARD.build
