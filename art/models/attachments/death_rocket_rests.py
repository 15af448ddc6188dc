"""Where the death rocket's foot rests go: under the soles of every rider of the roster as it rides.

The rider's clip reaches each foot for the same peg, but a short rider's legs stop short of it, along the
way from the hip; so each rest is a rail laid under all the soles, from the shortest legs to the longest.
"""
import importlib

from mathutils import Vector

from models.characters import ROSTER
from models.characters.character import Character
from models.rider.moves import death_rocket_ride
from models.rider.skeleton import Skeleton

SAMPLES = 8                   # moments of the ride's loop, which rattles the body and with it short legs
MARGIN = 0.035                # the rail runs this far past the outermost soles


def builds():
    for module in ROSTER.values():
        found = vars(importlib.import_module(f'models.characters.{module}')).values()
        yield next(v for v in found if isinstance(v, Character)).build


def soles(foot):
    """Every rider's sole under `foot` ("FootL" or "FootR") through the ride, with the way its sole faces."""
    out = []
    for build in builds():
        rig = Skeleton(build)
        ankle = rig.rest[foot]
        for k in range(SAMPLES):
            pose = death_rocket_ride(rig, k / SAMPLES)[foot]
            turn = pose.to_3x3()
            out.append((pose @ ankle - turn @ Vector((0, ankle.y, 0)), turn @ Vector((0, 1, 0))))
    return out


def rail(foot, radius):
    """The rest's two ends: along the spread of the soles, sunk by `radius` so its top is under them."""
    found = soles(foot)
    points = [p for p, _ in found]
    a, b = max(((p, q) for p in points for q in points), key=lambda pair: (pair[0] - pair[1]).length)
    way = (b - a).normalized() if (b - a).length > 1e-4 else Vector((0, 0, 1))
    down = -sum((up for _, up in found), Vector()).normalized() * radius
    return a - way * MARGIN + down, b + way * MARGIN + down
