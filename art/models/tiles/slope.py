"""A city street down a hill: the road falls exactly DROP over the tile and the houses step down beside it."""
from dataclasses import replace

import numpy as np
from mathutils import Matrix

from models.street.houses import house

from . import city
from .builder import LENGTH

DROP = 10.0
GRADE = DROP / LENGTH


def height(z):
    """The road's top at z; level with the neighbours beyond the tile's ends."""
    return -GRADE * min(max(z, 0.0), LENGTH)


def road_height(z):
    return -GRADE * np.clip(z, 0.0, LENGTH)


class Shear:
    """Adds under a shear that lowers each point by the grade times its z: flat sheets become the slope."""

    def __init__(self, m):
        self.m = m

    def __enter__(self):
        self.outer = self.m.matrix
        self.m.matrix = self.outer @ Matrix(((1, 0, 0, 0), (0, 1, -GRADE, 0), (0, 0, 1, 0), (0, 0, 0, 1)))

    def __exit__(self, *exc):
        self.m.matrix = self.outer


def stepped_row(m, side, plans, z0=0.0):
    """Each house stands level at its upper end; a stone plinth fills the fall under its lower end."""
    z = z0
    for k, plan in enumerate(plans):
        front = city.FRONT + (city.STAGGER if k % 2 == 0 else 0.0)
        top, low = height(z), height(z + plan.width)
        with m.at((side * front, top + 0.14, z + plan.width / 2), ry=90 * side):
            house(m, replace(plan), near=side)
        m.box((side * (front + 3.0), (top + low) / 2 + 0.07, z + plan.width / 2),
              (6.05, top - low + 0.3, plan.width), 'cream')
        z += plan.width
