"""Gliders/Handglider_Girl: rose and lilac stripes strewn with white hearts, a pink band on the leading edges."""
from .glider import Glider
from .prints import hearts, leading_edges, scatter

GLIDER = Glider('Handglider_Girl', fan=('FF9DBB', 'B79AF2', 'FFF0D2'), edge='FF3D7A',
                prints=tuple(leading_edges(0.14, 'FF3D7A') + scatter(hearts, 6, 'FF3D7A', 2, 1, size=(0.12, 0.18))))
build = GLIDER.build
