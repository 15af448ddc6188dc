"""The shark boards: the deck is a shark seen from above, its snout the nose, a fin standing on the nose's
kick where no foot goes, pectoral fins out to the sides ahead of the back truck and a forked tail past the
tail, with eyes and gills printed on. Each shark has its own colours and print."""
from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .parts import cut, fin
from .prints import Print, eyes, gills

WIDTHS = (0.035, 0.075, 0.105, 0.122, 0.13, 0.134, 0.13, 0.118, 0.095, 0.062, 0.022)
DORSAL = [(0.44, -0.03), (0.415, 0.05), (0.37, 0.125), (0.35, 0.13), (0.352, 0.08), (0.335, 0.0), (0.32, -0.03)]
PECTORAL = [(0.115, 0.2), (0.2, 0.08), (0.235, 0.035), (0.215, 0.04), (0.115, 0.09)]
TAIL = [(-0.035, -0.42), (0.035, -0.42), (0.06, -0.47), (0.12, -0.55), (0.04, -0.5), (0.0, -0.48), (-0.04, -0.5),
        (-0.12, -0.55), (-0.06, -0.47)]


def shark(name, body, belly, wheels, hubs, prints=(), under=()):
    return Board(
        name,
        Deck(WIDTHS, edge=belly, grip=body, under=belly),
        Gear(wheels=wheels, hubs=hubs),
        prints=(Print(eyes(0.36, 0.05, 0.016) + gills(0.27, 0.075, 3, belly) + list(prints)),
                Print(list(under), BOTTOM)),
        parts=(fin(DORSAL, 0.38, body, belly), cut(PECTORAL, 0.1, body, belly, mirror=True),
               cut(TAIL, -0.43, body, belly)),
    )
