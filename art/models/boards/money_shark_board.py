"""Skateboards/MoneySharkBoard, "MoenyShark": a dollar-green shark with a gold belly, gold coins scattered
down its back and a big dollar sign, on gold wheels."""
from .prints import Words, coins
from .sharks import shark

COINS = [(-0.07, 0.2), (0.07, -0.26), (-0.04, -0.36)]

BOARD = shark('MoneySharkBoard', '2FA860', 'FFC61A', 'FFC61A', '2FA860', coins(COINS, 0.024))
BOARD.prints += (Words('$', 0.05, 0.1, 'FFE23A'),)
build = BOARD.build
