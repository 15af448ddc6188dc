"""Skateboards/SharkBoard, "Shark": a blue-grey shark with a white belly and a toothy grin on the snout."""
from .prints import teeth
from .sharks import shark

BOARD = shark('SharkBoard', '6F8FB8', 'FFFDF6', 'FFFDF6', '6F8FB8', teeth(0.43, 0.03, 3),
              teeth(0.42, 0.04, 4))
build = BOARD.build
