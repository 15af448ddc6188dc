"""Gliders/Handglider_Cheetah: a golden sail covered in dark spots, the quickest cat in the sky."""
from .glider import Glider
from .prints import blob, scatter

GLIDER = Glider('Handglider_Cheetah', fan=('FFC61A', 'F5B01A'), edge='5A3520',
                prints=tuple(scatter(blob, 16, '3A2418', 4, size=(0.05, 0.09))))
build = GLIDER.build
