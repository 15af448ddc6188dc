"""Gliders/Handglider_Footballer: a pitch of a sail, mown stripes of green with white lines and a black and
white ball on each wing."""
from kit.flat import ribbon
from kit.outline import circle

from .glider import Glider
from .prints import twin


def pitch():
    out = [(q, 'FFFDF6', 0) for q in ribbon([(0.0, 1.3), (0.0, -0.7)], 0.04)]
    out += twin(circle(0.3, 10), 0.0, 0.35, 'FFFDF6', 0)
    out += twin(circle(0.26, 10), 0.0, 0.35, '4CB04A', 1)
    for x, z in ((0.95, 0.2),):
        out += twin(circle(0.2, 8), x, z, 'FFFDF6', 2)
        out += twin(circle(0.07, 5), x, z, '2A1B52', 3)
        out += [item for dx, dz in ((0.13, 0.08), (-0.12, 0.09), (0.0, -0.15)) for item in
                twin(circle(0.045, 5), x + dx, z + dz, '2A1B52', 3)]
    return out


GLIDER = Glider('Handglider_Footballer', fan=('4CB04A', '3D9A3B'), edge='FFFDF6', prints=tuple(pitch()))
build = GLIDER.build
