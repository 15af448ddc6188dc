"""Skateboards/BussinessSharkBoard, "BussinessShark": a shark in a charcoal suit, with a white collar, a red
tie down its back and a pair of black spectacles."""
from kit.flat import ribbon
from kit.outline import rounded_rect

from .prints import tie
from .sharks import shark


def spectacles(z, apart, ink='2A1B52'):
    lenses = [(rounded_rect(0.05, 0.036, 0.01, 2, s * apart, z), ink, 3) for s in (-1, 1)]
    bridge = [(q, ink, 3) for q in ribbon([(-apart + 0.02, z + 0.01), (apart - 0.02, z + 0.01)], 0.008)]
    return lenses + bridge


BOARD = shark('BussinessSharkBoard', '4A5578', 'FFFDF6', '2A1B52', 'FFC61A',
              tie(0.31, 0.3, 'F5302E', 'C41F1F') + spectacles(0.36, 0.05))
build = BOARD.build
