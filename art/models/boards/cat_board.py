"""Skateboards/CatBoard, "Kitty": a lilac deck whose nose is a cat's head, ears and all, with paw prints
walking down the tail and a striped tail curling up behind it, where the chase camera looks.

The tail curls to the left, clear of the pushing foot on the right."""
from kit.palette import gloss

from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .parts import cut
from .prints import Print, cat_face, paws

LILAC, PINK, STRIPE = 'B79AF2', 'FF9DBB', '7A52E0'
EAR = [(0.025, 0.405), (0.095, 0.37), (0.1, 0.5)]
INNER = [(0.05, 0.41), (0.085, 0.39), (0.088, 0.465)]
# the tail from under the deck's tail end, up and over to the left in a hook that the chase camera sees
# face on (x, height over the deck top, z)
TAIL = [(0.0, 0.02, -0.43), (-0.01, 0.1, -0.52), (-0.03, 0.22, -0.55), (-0.09, 0.29, -0.55),
        (-0.14, 0.25, -0.54)]
TAIL_RADII = [0.03, 0.028, 0.025, 0.021, 0.0]


def tail(m, deck):
    rings = lambda i, j: gloss(STRIPE if j % 2 else LILAC)
    m.tube(TAIL, TAIL_RADII, None, 5, face_colour=rings)


BOARD = Board(
    'CatBoard',
    Deck(edge=PINK, grip=LILAC, under='FF7FA8'),
    Gear(wheels=PINK, hubs='FFFDF6'),
    prints=(Print(cat_face(0.34, 0.2) + paws(-0.3, 0.075, 2, 0.04, 'FFFDF6')),
            Print(paws(0.0, 0.0, 1, 0.08, 'FFFDF6'), BOTTOM)),
    parts=(cut(EAR, 0.42, LILAC, 'FF7FA8', mirror=True),
           cut(INNER, 0.42, PINK, mirror=True, drop=0.0015), tail),
)
build = BOARD.build
