"""Gliders/Handglider_Robot: brushed steel panels with glowing circuit lines and rows of rivets."""
from kit.flat import ribbon
from kit.outline import circle
from kit.palette import glow

from .glider import Glider
from .prints import twin

TRACE = glow('5FF5E8')


def circuits():
    out = []
    for path in ([(0.2, 0.9), (0.5, 0.6), (1.1, 0.6), (1.4, 0.25)], [(0.25, 0.2), (0.6, 0.2), (0.8, 0.0), (1.3, 0.0)]):
        for s in (-1, 1):
            out += [(q, TRACE, 0) for q in ribbon([(s * x, z) for x, z in path], 0.035)]
    ends = [(1.4, 0.25), (1.3, 0.0), (0.25, 0.2), (0.2, 0.9)]
    return out + [item for x, z in ends for item in twin(circle(0.05, 6), x, z, TRACE, 1)]


def rivets():
    return [item for k in range(6) for item in twin(circle(0.025, 5), 0.3 + 0.27 * k, 1.05 - 0.19 * k, 'D5DFF2')]


GLIDER = Glider('Handglider_Robot', fan=('5A6488', '6E7AA0'), edge='2A1B52', frame='8C95B8',
                prints=tuple(circuits() + rivets()))
build = GLIDER.build
