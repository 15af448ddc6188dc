"""The riders' one skeleton and its proportions: about 1.1 tall, a third of it head.

The rider faces +z and stands with its soles on y = 0 at rest; its left is -x. In play it stands on the
board, whose deck top is DECK_TOP above the road, so the origin is where the wheels meet the road.

Every character has the same sixteen joints. A `Build` stretches the legs, the torso and the arms and
widens the body, but keeps what the worn things hang on: the head sits on the "Head" joint as on every
other rider, so one helmet fits all, and the back of the chest is where the jetpack expects it.
"""
from dataclasses import dataclass

from mathutils import Matrix, Vector

from kit.rig import Joint

DECK_TOP = 0.14
HIP_Y, CHEST_Y, NECK_Y, SHOULDER_Y = 0.39, 0.48, 0.665, 0.6
KNEE_Y, ANKLE_Y = 0.235, 0.085
LEG_X, SHOULDER_X, ELBOW_X, WRIST_X = 0.07, 0.115, 0.245, 0.36
HEAD_CENTRE = Vector((0, 0.855, 0.01))
HEAD_RADII = Vector((0.222, 0.196, 0.199))
SIDES = (('L', -1), ('R', 1))
LIMBS = ('Arm', 'Fore', 'Hand', 'Thigh', 'Shin', 'Foot')


@dataclass(frozen=True)
class Build:
    """Proportions against the standard rider (all 1)."""
    legs: float = 1.0         # ankle to hip
    torso: float = 1.0        # hip to neck
    shoulders: float = 1.0    # shoulder joints apart
    width: float = 1.0        # body and stance across
    depth: float = 1.0        # body front to back
    arms: float = 1.0         # shoulder to fingertips


STANDARD = Build()


CROWN = 0.44               # the standard rider's top, hair and cap, over its "Head" joint


class Skeleton:
    """The joints of one build, and the map that carries a standard body onto it; `crown` is how far
    the character's top stands over its "Head" joint, which the clips that duck need."""

    def __init__(self, build=STANDARD, crown=CROWN):
        self.build = build
        self.crown = crown
        self.hip = ANKLE_Y + (HIP_Y - ANKLE_Y) * build.legs
        self.neck = self.hip + (NECK_Y - HIP_Y) * build.torso
        self.lift = self.neck - NECK_Y           # how much higher the head sits than the standard one
        self.maps = self._maps()
        self.rest = {j.name: j.head for j in self.joints()}
        self.head_centre = HEAD_CENTRE + Vector((0, self.lift, 0))

    def _maps(self):
        b = self.build
        along = lambda y0, y1, scale: (y1 - y0 * scale)      # offset that takes y0 to y1 under `scale`
        maps = {
            'Root': Matrix(),
            'Hips': _affine((b.width, 1, b.depth), (0, self.hip - HIP_Y, 0)),
            'Chest': _affine((b.width, b.torso, b.depth), (0, along(HIP_Y, self.hip, b.torso), 0)),
            'Head': Matrix.Translation((0, self.lift, 0)),
        }
        shoulder_y = self.hip + (SHOULDER_Y - HIP_Y) * b.torso
        for name, s in SIDES:
            arm = _affine((b.arms, 1, 1), (s * (SHOULDER_X * b.shoulders - SHOULDER_X * b.arms),
                                           shoulder_y - SHOULDER_Y, 0))
            leg = _affine((1, b.legs, 1), (s * LEG_X * (b.width - 1), along(ANKLE_Y, ANKLE_Y, b.legs), 0))
            foot = Matrix.Translation((s * LEG_X * (b.width - 1), 0, 0))
            maps.update({'Arm' + name: arm, 'Fore' + name: arm, 'Hand' + name: arm,
                         'Thigh' + name: leg, 'Shin' + name: leg, 'Foot' + name: foot})
        return maps

    def joints(self):
        return [Joint(j.name, j.parent, self.maps[j.name] @ j.head) for j in _standard_joints()]

    def point(self, p, weights):
        """Where a point of the standard body goes on this build, blended as its skin is."""
        p = Vector(p)
        return sum((self.maps[j] @ p * w for j, w in weights.items()), Vector((0, 0, 0))) / sum(weights.values())

    def normal(self, n, weights):
        joint = max(weights, key=weights.get)
        return (self.maps[joint].to_3x3().inverted().transposed() @ Vector(n)).normalized()

    def stand(self, height):
        """A standard hip height over the soles, for these legs."""
        return ANKLE_Y + (height - ANKLE_Y) * self.build.legs

    def reach(self, side, point):
        """A standard hand target (chest's rest frame) for these arms: the same way out from the shoulder."""
        name, _ = side
        shoulder = self.rest['Arm' + name]
        standard = STANDARD_SKELETON_REST['Arm' + name]
        return shoulder + (Vector(point) - standard) * self.build.arms


def _affine(scale, offset):
    m = Matrix.Diagonal((*scale, 1))
    m.translation = offset
    return m


def _standard_joints():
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


def joints():
    return _standard_joints()


STANDARD_SKELETON_REST = {j.name: j.head for j in _standard_joints()}
REST = STANDARD_SKELETON_REST
