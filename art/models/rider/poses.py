"""The riders' clips, shared by the character and the board so that the feet stay on the deck.

A pose is built from targets: where the board is, how the hips, chest and head turn, where each foot
stands and where each hand reaches. Knees and elbows follow by two-bone reach.
"""
from math import cos, pi, sin

from mathutils import Matrix, Vector

from kit.ik import bend_point
from kit.rig import Clip
from kit.space import place

from .skeleton import DECK_TOP, REST, SIDES

SOLE_TO_ANKLE = REST['FootL'].y
BOARD_REST = Matrix.Translation((0, DECK_TOP, 0))


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def bump(t, start, end):
    """0 outside [start, end], rising to 1 and back with smooth shoulders."""
    if not start < t < end:
        return 0.0
    return sin(pi * (t - start) / (end - start)) ** 2


def lerp(a, b, t):
    return a + (b - a) * t


def turn(degrees):
    """(pitch, yaw, roll) in degrees as a rotation matrix."""
    rx, ry, rz = degrees
    return place(rx=rx, ry=ry, rz=rz).to_3x3()


class Pose:
    def __init__(self, board):
        self.board = board                    # deck top centre, model space
        self.deltas = {'Board': board @ BOARD_REST.inverted()}

    def put(self, joint, at, rotation):
        """Move `joint` from its rest head to `at`, turned by `rotation`."""
        self.deltas[joint] = Matrix.Translation(at) @ rotation.to_4x4() @ Matrix.Translation(-REST[joint])

    def head_of(self, joint, parent):
        return self.deltas[parent] @ REST[joint]

    def rotation(self, joint):
        return self.deltas[joint].to_3x3()

    def body(self, hips_at, hips, chest, head):
        self.put('Hips', Vector(hips_at), turn(hips))
        self.put('Chest', self.head_of('Chest', 'Hips'), turn(chest))
        self.put('Head', self.head_of('Head', 'Chest'), turn(head))

    def limb(self, upper, lower, end, parent, target, pole, end_rotation=None):
        start = self.head_of(upper, parent)
        bend, reached = bend_point(start, (REST[lower] - REST[upper]).length, (REST[end] - REST[lower]).length,
                                   target, pole)
        r = self.rotation(parent)
        for joint, child, a, b in ((upper, lower, start, bend), (lower, end, bend, reached)):
            r = (r @ (REST[child] - REST[joint])).rotation_difference(b - a).to_matrix() @ r
            self.put(joint, a, r)
        self.put(end, reached, end_rotation if end_rotation is not None else r)

    def foot_on_deck(self, side, along, yaw):
        """A sole flat on the deck `along` its length, toes turned by `yaw` from the board's nose."""
        sole = self.board @ place((0, 0, along), ry=yaw)
        self.foot_at(side, sole)

    def foot_at(self, side, sole):
        """A sole at the transform `sole` (its origin under the ankle)."""
        name, s = side
        r = sole.to_3x3()
        ankle = sole @ Vector((0, SOLE_TO_ANKLE, 0))
        knee_way = r @ Vector((s * 0.35, 0, 1))      # knees over the toes, a little apart
        self.limb('Thigh' + name, 'Shin' + name, 'Foot' + name, 'Hips', ankle, knee_way, r)

    def hand(self, side, reach, elbow_way=(0, -1, -0.6), twist=0.0):
        """A hand reaching to `reach`, given in the chest's own rest frame."""
        name, s = side
        target = self.deltas['Chest'] @ Vector(reach)
        pole = self.rotation('Chest') @ Vector((s * 0.5, elbow_way[1], elbow_way[2]))
        self.limb('Arm' + name, 'Fore' + name, 'Hand' + name, 'Chest', target, pole)
        if twist:
            hand = self.deltas['Hand' + name]
            axis = self.rotation('Fore' + name) @ Vector((s, 0, 0))
            at = hand @ REST['Hand' + name]
            spin = Matrix.Translation(at) @ Matrix.Rotation(twist, 4, axis) @ Matrix.Translation(-at)
            self.deltas['Hand' + name] = spin @ hand


LEFT, RIGHT = SIDES


def board_at(lift=0.0, pitch=0.0, yaw=0.0, roll=0.0, x=0.0):
    return place((x, DECK_TOP + lift, 0), rx=pitch, ry=yaw, rz=roll)


def ride(t):
    """Two seconds: a bobbing cruise, then one push off the road with the back foot."""
    push = bump(t, 0.32, 0.86)
    bob = 0.012 * sin(4 * pi * t) * (1 - push)
    pose = Pose(board_at(yaw=4 * push, roll=-3 + 2 * push))
    hips_y = pose.board.translation.y + 0.355 + bob - 0.06 * push
    pose.body((0.03 * push, hips_y, -0.02 - 0.03 * push), (8 + 14 * push, 52 - 30 * push, 0),
              (14 + 12 * push, 32 - 22 * push, 6), (-4 - 6 * push, 20 - 14 * push, 3))
    pose.foot_on_deck(LEFT, 0.17, 64 - 44 * push)
    _push_foot(pose, t)
    swing = sin(2 * pi * (t - 0.32) / 0.54) if 0.32 < t < 0.86 else 0.0
    pose.hand(LEFT, (-0.33 + 0.05 * push, 0.55 - 0.08 * push, 0.08 + 0.1 * swing))
    pose.hand(RIGHT, (0.32, 0.58 - 0.1 * push, -0.03 - 0.12 * swing))
    return pose.deltas


def _push_foot(pose, t):
    """The back foot steps down beside the deck, drives back along the road and returns."""
    if not 0.34 < t < 0.84:
        pose.foot_on_deck(RIGHT, -0.19, 94)
        return
    u = (t - 0.34) / 0.5
    on_road = smooth(u / 0.25) * (1 - smooth((u - 0.75) / 0.25))
    along = lerp(0.02, -0.5, smooth((u - 0.2) / 0.6))
    lift = 0.05 * bump(u, 0.0, 0.3) + 0.06 * bump(u, 0.7, 1.0)
    deck = pose.board @ place((0, 0, -0.19), ry=94)
    road = place((0.2, lift, along), ry=12)
    pose.foot_at(RIGHT, _between(deck, road, on_road))


def _between(a, b, t):
    return Matrix.Translation(a.translation.lerp(b.translation, t)) @ \
        a.to_quaternion().slerp(b.to_quaternion(), t).to_matrix().to_4x4()


def jump(t):
    """0.83 s in the air: pop the tail, tuck the board up, level out and land soft."""
    tuck = bump(t, 0.05, 0.85)
    pop = bump(t, 0.0, 0.3)
    land = bump(t, 0.8, 1.0)
    pose = Pose(board_at(lift=0.16 * tuck, pitch=-18 * pop + 6 * bump(t, 0.3, 0.7)))
    hips_y = DECK_TOP + 0.355 + 0.1 * tuck - 0.06 * land
    pose.body((0.0, hips_y, -0.02), (10 + 8 * tuck, 48, 0), (18 + 6 * tuck, 30, 4), (-6, 20, 0))
    pose.foot_on_deck(LEFT, 0.17, 64)
    pose.foot_on_deck(RIGHT, -0.19, 94)
    pose.hand(LEFT, (-0.3, 0.58 + 0.2 * tuck, 0.1))
    pose.hand(RIGHT, (0.3, 0.6 + 0.22 * tuck, -0.05))
    return pose.deltas


def duck(t):
    """Down low under a bar, hands by the deck, then up again."""
    low = smooth(t / 0.2) * (1 - smooth((t - 0.82) / 0.18))
    pose = Pose(board_at())
    hips_y = DECK_TOP + 0.355 - 0.2 * low
    pose.body((0.03 * low, hips_y, -0.02 - 0.04 * low), (8 + 30 * low, 52 - 6 * low, 0),
              (14 + 42 * low, 32 - 4 * low, 6), (-4 + 14 * low, 20, 3))
    pose.foot_on_deck(LEFT, 0.17, 64)
    pose.foot_on_deck(RIGHT, -0.19, 94)
    pose.hand(LEFT, (lerp(-0.33, -0.26, low), lerp(0.55, 0.42, low), lerp(0.08, 0.2, low)))
    pose.hand(RIGHT, (lerp(0.34, 0.27, low), lerp(0.6, 0.44, low), lerp(-0.03, 0.1, low)))
    return pose.deltas


def character_select(t):
    """The menu's idle: the board across, a bounce in the knees, a wave, a tilt of the head."""
    bounce = 0.5 - 0.5 * cos(4 * pi * t)
    wave = sin(6 * pi * t)
    pose = Pose(board_at(yaw=90))
    hips_y = DECK_TOP + 0.37 - 0.025 * bounce
    sway = 3 * sin(2 * pi * t)
    tilt = (-6 + 3 * bounce, -8 + 5 * wave, 7 * sin(2 * pi * t))
    pose.body((0.015, hips_y, 0.0), (2, 8 + sway, 3), (-3, 6 - sway, -2 + sway), tilt)
    pose.foot_on_deck(LEFT, 0.17, -90 + 12)
    pose.foot_on_deck(RIGHT, -0.17, -90 - 10)
    pose.hand(LEFT, (-0.23, 0.42, 0.04), elbow_way=(0, 0, -1))
    pose.hand(RIGHT, (0.3 + 0.07 * wave, 0.8 - 0.02 * abs(wave), 0.08), elbow_way=(0, -1, 0.2), twist=0.6 * wave)
    return pose.deltas


CLIPS = [
    Clip('Ride', 2.0, ride),
    Clip('Jump', 0.83, jump, loop=False),
    Clip('Duck', 0.7, duck, loop=False),
    Clip('Character_Select', 2.4, character_select),
]
