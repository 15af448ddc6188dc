"""Skateboards/CatBoard, "Kitty": a lilac deck whose nose is a cat's head, ears and all, with paw prints
walking down the tail."""
from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .parts import cut
from .prints import Print, cat_face, paws

EAR = [(0.025, 0.405), (0.095, 0.37), (0.1, 0.5)]
INNER = [(0.05, 0.41), (0.085, 0.39), (0.088, 0.465)]

BOARD = Board(
    'CatBoard',
    Deck(edge='FF9DBB', grip='B79AF2', under='FF7FA8'),
    Gear(wheels='FF9DBB', hubs='FFFDF6'),
    prints=(Print(cat_face(0.34, 0.2) + paws(-0.3, 0.075, 2, 0.04, 'FFFDF6')),
            Print(paws(0.2, 0.2, 3, 0.06, 'FFFDF6'), BOTTOM)),
    parts=(cut(EAR, 0.42, 'B79AF2', 'FF7FA8', mirror=True),
           cut(INNER, 0.42, 'FF9DBB', mirror=True, drop=0.0015)),
)
build = BOARD.build
