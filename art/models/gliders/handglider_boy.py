"""Gliders/Handglider_Boy: the first glider, candy stripes fanning out from the nose with a gold bolt on
each wing, for the starting rider."""
from kit.outline import bolt

from .glider import Glider
from .prints import twin

GLIDER = Glider('Handglider_Boy', prints=tuple(twin(bolt(0.22), 0.75, 0.25, 'FFC61A', angle=-20)))
build = GLIDER.build
