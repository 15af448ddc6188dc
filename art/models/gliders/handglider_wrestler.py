"""Gliders/Handglider_Wrestler: a masked wrestler's red and gold, the mask's eyes and mouth staring from the
middle of the sail."""
from kit.drawings import teardrop
from kit.outline import star

from .glider import Glider
from .prints import twin

GOLD, RED, INK = 'FFC61A', 'E02440', '2A1B52'


def mask():
    out = twin(teardrop(0.26, 0.46), 0.22, 0.55, GOLD, 0, angle=35)
    out += twin(teardrop(0.16, 0.3), 0.22, 0.55, INK, 1, angle=35)
    out += [([(-0.12, 0.2), (0.12, 0.2), (0.06, 0.1), (-0.06, 0.1)], GOLD, 0)]
    return out + [(star(0.12, 0, 0.85), GOLD, 0)]


GLIDER = Glider('Handglider_Wrestler', fan=(RED, 'C41F3A'), edge=GOLD, prints=tuple(mask()))
build = GLIDER.build
