"""Gliders/Handglider_Monkey: a brown sail with a cheeky monkey face over the nose and bananas on the wings."""
from kit.outline import circle

from .glider import Glider
from .prints import banana, scatter, twin

FUR, FACE, INK = '8A552E', 'F2C89B', '2A1B52'


def face():
    out = [(circle(0.55, 10, 0, 0.25, 0.42), FACE, 0)]
    out += twin(circle(0.22, 8), 0.62, 0.45, FACE, 0)                     # ears
    out += twin(circle(0.1, 6), 0.2, 0.38, INK, 1)                        # eyes
    out += [(circle(0.24, 8, 0, 0.05, 0.08), INK, 1)]                     # grin
    return out


GLIDER = Glider('Handglider_Monkey', fan=(FUR, '9C6436'), edge='5A3520',
                prints=tuple(face() + scatter(banana, 5, 'FFD83A', 9, 0, size=(0.14, 0.2))))
build = GLIDER.build
