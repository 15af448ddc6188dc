"""Gliders/Handglider_Sam: a bomber jacket of a sail, flight-jacket olive with orange lining stripes and a
target roundel on each wing."""
from kit.outline import circle

from .glider import Glider
from .prints import trailing_edges, twin

RINGS = [item for layer, (r, c) in enumerate(((0.28, 'FFFDF6'), (0.2, 'F5302E'), (0.1, '1F6BFF')))
         for item in twin(circle(r, 10), 0.85, 0.15, c, layer)]

GLIDER = Glider('Handglider_Sam', fan=('5E6B2E', '6E7C36'), edge='FF7A14',
                prints=tuple(trailing_edges(0.12, 'FF7A14') + RINGS))
build = GLIDER.build
