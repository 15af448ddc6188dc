"""Gliders/Handglider_Thrashling: a black sail torn along its trailing edge, a neon lightning bolt across it."""
from .glider import Glider, SPAN
from .prints import TAIL_Z, TIP_Z, bolt_band


def torn():
    """Notches bitten out of the trailing edges, in the sky's colour: the sail shows them as rips."""
    out = []
    for s in (-1, 1):
        for k in range(5):
            u = (k + 0.5) / 5
            x, z = s * SPAN * (1 - u), TIP_Z * (1 - u) + TAIL_Z * u
            out.append(([(x - 0.12, z - 0.05), (x + 0.12, z - 0.05), (x, z + 0.2)], 'B6F03C', 1))
    return out


GLIDER = Glider('Handglider_Thrashling', fan=('1B1446', '2A1B52'), edge='B6F03C',
                prints=tuple(bolt_band('B6F03C', 0.45) + torn()))
build = GLIDER.build
