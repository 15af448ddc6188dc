"""Gliders/Handglider_Ninja: a night-black sail with a red headband along its leading edges and steel throwing
stars on the wings."""
from .glider import Glider
from .prints import leading_edges, shuriken, twin

GLIDER = Glider('Handglider_Ninja', fan=('2A1B52', '1B1446'), edge='F5302E', frame='5A5F80',
                prints=tuple(leading_edges(0.12, 'F5302E') + twin(shuriken(0.2), 0.7, 0.2, 'D5DFF2')
                             + twin(shuriken(0.13), 1.35, -0.15, 'D5DFF2', angle=25)))
build = GLIDER.build
