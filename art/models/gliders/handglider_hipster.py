"""Gliders/Handglider_Hipster: a teal flannel check crossed in mustard, with a curly moustache under the nose."""
from kit.flat import moved

from .glider import Glider
from .prints import plaid

MOUSTACHE = [(0.0, 0.02), (0.18, 0.1), (0.34, 0.08), (0.44, 0.16), (0.42, 0.02), (0.3, -0.05), (0.15, -0.05),
             (0.0, -0.02), (-0.15, -0.05), (-0.3, -0.05), (-0.42, 0.02), (-0.44, 0.16), (-0.34, 0.08), (-0.18, 0.1)]

GLIDER = Glider('Handglider_Hipster', fan=('138C8A', '12BFB8'), edge='5A3520',
                prints=tuple(plaid('FFD36B', 0.42, 0.05, 35) + plaid('0C5F5E', 0.42, 0.07, -35)
                             + [(moved(MOUSTACHE, 0, 0.55, 0.9), '3A2418', 2)]))
build = GLIDER.build
