"""Gliders/Handglider_Eric: a basketball of a sail, orange panels with black seams curving over both wings."""
from kit.drawings import band
from kit.flat import ribbon

from .glider import Glider
from .prints import twin

SEAM = '2A1B52'


def seams():
    out = [(q, SEAM, 0) for q in ribbon([(0.0, 1.3), (0.0, -0.7)], 0.05)]
    out += [(q, SEAM, 0) for q in ribbon([(-2.0, -0.05), (2.0, -0.05)], 0.05)]
    return out + twin(band(0.95, 1.0, 95, 175, 6), 1.35, -0.35, SEAM)


GLIDER = Glider('Handglider_Eric', fan=('FF7A14', 'F06A0A'), edge=SEAM, prints=tuple(seams()))
build = GLIDER.build
