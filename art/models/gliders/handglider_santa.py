"""Gliders/Handglider_Santa: Santa's red coat with white fur along its leading edges, a black belt with a
gold buckle across the keel, and snowflakes."""
from .glider import Glider
from .prints import leading_edges, scatter, spiky

BELT = [(-2.0, -0.2), (2.0, -0.2), (2.0, -0.05), (-2.0, -0.05)]
BUCKLE = [(-0.15, -0.26), (0.15, -0.26), (0.15, 0.01), (-0.15, 0.01)]
HOLE = [(-0.08, -0.2), (0.08, -0.2), (0.08, -0.05), (-0.08, -0.05)]

GLIDER = Glider('Handglider_Santa', fan=('E02424', 'C81B1B'), edge='FFFDF6',
                prints=tuple(leading_edges(0.2, 'FFFDF6') + [(BELT, '2A1B52', 0), (BUCKLE, 'FFC61A', 1),
                                                            (HOLE, '2A1B52', 2)]
                             + scatter(spiky, 5, 'FFFDF6', 5, 0, size=(0.05, 0.08))))
build = GLIDER.build
