"""Skateboards/RocketBoard, "Rocket": a white rocket with a red nose cone and a porthole, twin fins on the
tail and a nozzle that trails a glowing flame back at the chase camera."""
from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .parts import cone, fin, flare
from .prints import Print, bands_across, porthole

RED, WHITE, BLUE = 'F5302E', 'FFFDF6', '1F6BFF'
WIDTHS = (0.075, 0.105, 0.122, 0.13, 0.132, 0.132, 0.125, 0.108, 0.075, 0.04, 0.012)
FIN = [(-0.34, -0.03), (-0.39, 0.02), (-0.455, 0.085), (-0.47, 0.085), (-0.46, -0.03)]


def nose(z):
    return RED if z > 0.3 else WHITE


BOARD = Board(
    'RocketBoard',
    Deck(WIDTHS, edge=nose, grip=nose, under='D5DFF2'),
    Gear(wheels='D5DFF2', hubs=BLUE, trucks='2A1B52'),
    prints=(Print(porthole(0.015, 0.05) + bands_across((-0.31, 0.28), 0.02, BLUE)),
            Print(bands_across((-0.3, 0.26), 0.03, RED), BOTTOM)),
    parts=(fin(FIN, -0.4, RED, x=-0.07), fin(FIN, -0.4, RED, x=0.07),
           cone(-0.435, 0.06, 0.042, 'D5DFF2', '2A1B52'), flare(-0.48, 0.16, 0.03, ('FFF2B0', 'FFC61A', 'FF7A14'))),
)
build = BOARD.build
