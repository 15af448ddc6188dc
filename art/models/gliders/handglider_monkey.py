"""Gliders/Handglider_Monkey: a brown sail with a cheeky monkey face over the nose and bananas on the wings.

The glide camera sees the sail nearly edge on, squashed along the keel, so the face is drawn wide and its
features big: white eyes with dark pupils, a pale muzzle with nostrils and a grin, pink-lined ears."""
from kit.drawings import band
from kit.outline import circle

from .glider import Glider
from .prints import banana, scatter, twin

FUR, FACE, INK, WHITE, PINK = '8A552E', 'F2C89B', '2A1B52', 'FFFDF6', 'FF9DBB'


def face():
    out = [(circle(0.62, 12, 0, 0.42, 0.46), FACE, 0)]
    out += twin(circle(0.26, 8), 0.72, 0.55, FACE, 0) + twin(circle(0.15, 7), 0.74, 0.55, PINK, 1)    # ears
    out += twin(circle(0.17, 8, 0, 0, 0.15), 0.22, 0.62, WHITE, 1)                                  # eyes
    out += twin(circle(0.08, 6), 0.2, 0.6, INK, 2)
    out += [(circle(0.36, 10, 0, 0.2, 0.2), 'FFE0BC', 1)]                                             # muzzle
    out += twin(circle(0.035, 5), 0.07, 0.3, INK, 2)
    out += [(band(0.16, 0.22, 200, 340, 6, 0, 0.26), INK, 2)]                                          # grin
    return out


GLIDER = Glider('Handglider_Monkey', fan=(FUR, '9C6436'), edge='5A3520',
                prints=tuple(face() + scatter(banana, 5, 'FFD83A', 9, 0, size=(0.14, 0.2))))
build = GLIDER.build
