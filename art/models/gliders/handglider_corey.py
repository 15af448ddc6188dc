"""Gliders/Handglider_Corey: sporty chevrons of blue, sky and lime pointing down the sail."""
from .glider import Glider
from .prints import chevrons

GLIDER = Glider('Handglider_Corey', fan=('1F6BFF',), edge='2A1B52',
                prints=tuple(chevrons(('6DBBF7', 'B6F03C', '6DBBF7'), 0.36, 0.16, -0.45)))
build = GLIDER.build
