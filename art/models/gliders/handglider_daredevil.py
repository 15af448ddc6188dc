"""Gliders/Handglider_Daredevil: a stunt rider's red and white stripes, a blue field of white stars over
the nose."""
from kit.outline import star

from .glider import Glider
from .prints import NOSE, twin

FIELD = [(0.0, NOSE + 0.1), (0.9, NOSE - 0.55), (0.0, NOSE - 0.75), (-0.9, NOSE - 0.55)]
STARS = [item for x, z in ((0.2, 0.95), (0.45, 0.72), (0.18, 0.62)) for item in twin(star(0.07), x, z, 'FFFDF6', 1)]

GLIDER = Glider('Handglider_Daredevil', fan=('F5302E', 'FFFDF6'), edge='1F6BFF',
                prints=((FIELD, '1F6BFF', 0), *STARS))
build = GLIDER.build
