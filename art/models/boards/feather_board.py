"""Skateboards/FeatherBoard, "Feather": the deck is a feather, pointed at the nose and notched along its vane,
its quill down the middle and out past the tail, the barbs fading from sky to violet."""
from kit.palette import mix

from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .parts import tube
from .prints import Print, barbs, stripes_along

# a notch at -0.3 and at 0.27: the width dips between wider stations
STATIONS = (-0.45, -0.43, -0.39, -0.33, -0.3, -0.27, -0.2, 0.0, 0.2, 0.24, 0.27, 0.3, 0.37, 0.43, 0.47)
WIDTHS = (0.03, 0.07, 0.1, 0.118, 0.095, 0.12, 0.13, 0.132, 0.128, 0.124, 0.098, 0.118, 0.09, 0.045, 0.008)
QUILL = 'FFF0D2'

BOARD = Board(
    'FeatherBoard',
    Deck(WIDTHS, STATIONS, edge='FFFDF6', grip=lambda z: mix('6DBBF7', 'B79AF2', (z + 0.45) / 0.9),
         under='2F55B0'),
    Gear(wheels='FFFDF6', hubs='6DBBF7'),
    prints=(Print(barbs(('9BE6FF', 'FFFDF6'), 0.12, 0.06, -0.36, 0.4, 0.024) + stripes_along((0.0,), -0.46, 0.44, 0.016, QUILL, 1)),
            Print(stripes_along((0.0,), -0.44, 0.44, 0.016, QUILL), BOTTOM)),
    parts=(tube([(0, -0.012, -0.43), (0, -0.008, -0.5), (0, -0.006, -0.56)], [0.011, 0.009, 0.0], QUILL),),
)
build = BOARD.build
