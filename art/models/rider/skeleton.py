"""The riders' skeleton and proportions: about 1.1 tall, a third of it head.

The rider faces +z and stands with its soles on y = 0 at rest; its left is -x. In play it stands on the
board, whose deck top is DECK_TOP above the road, so the origin is where the wheels meet the road.
"""
from mathutils import Vector

from kit.rig import Joint

DECK_TOP = 0.14
HIP_Y, CHEST_Y, NECK_Y, SHOULDER_Y = 0.39, 0.48, 0.665, 0.6
KNEE_Y, ANKLE_Y = 0.235, 0.085
LEG_X, SHOULDER_X, ELBOW_X, WRIST_X = 0.07, 0.115, 0.245, 0.36
HEAD_CENTRE = Vector((0, 0.855, 0.01))
HEAD_RADII = Vector((0.222, 0.196, 0.199))
SIDES = (('L', -1), ('R', 1))


def joints():
    out = [Joint('Root', None, Vector((0, 0, 0))),
           Joint('Hips', 'Root', Vector((0, HIP_Y, 0))),
           Joint('Chest', 'Hips', Vector((0, CHEST_Y, 0))),
           Joint('Head', 'Chest', Vector((0, NECK_Y, 0)))]
    for name, s in SIDES:
        out += [Joint('Arm' + name, 'Chest', Vector((s * SHOULDER_X, SHOULDER_Y, 0))),
                Joint('Fore' + name, 'Arm' + name, Vector((s * ELBOW_X, SHOULDER_Y, 0))),
                Joint('Hand' + name, 'Fore' + name, Vector((s * WRIST_X, SHOULDER_Y, 0))),
                Joint('Thigh' + name, 'Hips', Vector((s * LEG_X, HIP_Y, 0))),
                Joint('Shin' + name, 'Thigh' + name, Vector((s * LEG_X, KNEE_Y, 0))),
                Joint('Foot' + name, 'Shin' + name, Vector((s * LEG_X, ANKLE_Y, 0)))]
    return out


REST = {j.name: j.head for j in joints()}
