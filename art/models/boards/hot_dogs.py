"""The hot dog boards: the deck is the bun, the sausage lies along it and pokes out past the nose and
the tail, with a squiggle of mustard on top. The feet stand on the bun's cut face: the sausage along the
middle is the deck's own stripe, so it tapers towards the ends as the deck does."""
from .board import Board
from .deck import BOTTOM, Deck
from .gear import Gear
from .parts import tube
from .prints import Print, squiggle, stripes_along

BUN, CRUST, TOASTED = 'F6C66E', 'E59A3A', 'C7762A'
SAUSAGE, MUSTARD = 'D2452F', 'FFD21A'
WIDTHS = (0.06, 0.105, 0.13, 0.14, 0.14, 0.135, 0.14, 0.14, 0.13, 0.105, 0.06)
TIP = 0.52                         # how far the sausage reaches beyond the middle


def sausage_ends(radius=0.036):
    """The sausage's rounded ends out past the bun, following the kick up."""
    def end(s):
        zs = [s * z for z in (0.38, 0.44, 0.49, TIP)]
        return tube([(0, -0.022, z) for z in zs], [radius, radius, radius * 0.8, 0.0], SAUSAGE, sides=6)
    return end(1), end(-1)


def hot_dog(name, extras=(), sauce=MUSTARD, wheels='F5302E'):
    return Board(
        name,
        Deck(WIDTHS, edge=CRUST, grip=BUN, stripe=SAUSAGE, under=TOASTED),
        Gear(wheels=wheels, hubs=MUSTARD, trucks='FFFDF6'),
        prints=(Print(squiggle(-0.34, 0.34, 0.02, 9, sauce, 0.014, 2) + list(extras)),
               Print(stripes_along((-0.09, 0.09), -0.3, 0.3, 0.02, CRUST), BOTTOM)),
        parts=sausage_ends(),
    )
