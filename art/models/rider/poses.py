"""Posing a rider from targets, and the four clips every screen plays: ride, jump, duck and the menu idle.

A pose is built from targets: where the board is, how the hips, chest and head turn, where each foot
stands and where each hand reaches. Knees and elbows follow by two-bone reach, so one set of clips fits
every build of the skeleton; the board's own motion never depends on the build, so the one board
model plays the same clips under every character.
"""
from math import cos, pi, sin, sqrt

from mathutils import Matrix, Vector

from kit.ik import bend_point
from kit.rig import Clip
from kit.space import place

from .skeleton import DECK_TOP, SIDES

BOARD_REST = Matrix.Translation((0, DECK_TOP, 0))
CRUISE_HIPS = DECK_TOP + 0.355      # a standard rider's hips over the deck, knees soft
FRONT_FOOT, BACK_FOOT = (0.17, 64), (-0.19, 94)     # along the deck, toes turned from the nose
LEG_SLACK = 0.97        # the most of its length a leg may stretch to a foot, so that the knee keeps a bend


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def bump(t, start, end):
    """0 outside [start, end], rising to 1 and back with smooth shoulders."""
    if not start < t < end:
        return 0.0
    return sin(pi * (t - start) / (end - start)) ** 2


def ease_out(t):
    t = max(0.0, min(1.0, t))
    return 1 - (1 - t) ** 3


def lerp(a, b, t):
    return a + (b - a) * t


def turn(degrees):
    """(pitch, yaw, roll) in degrees as a rotation matrix."""
    rx, ry, rz = degrees
    return place(rx=rx, ry=ry, rz=rz).to_3x3()


def between(a, b, t):
    """A transform part way from `a` to `b`, turning the short way."""
    return Matrix.Translation(a.translation.lerp(b.translation, t)) @ \
        a.to_quaternion().slerp(b.to_quaternion(), t).to_matrix().to_4x4()


class Pose:
    def __init__(self, rig, board):
        self.rig = rig
        self.rest = rig.rest
        self.board = board                    # deck top centre, model space
        self.deltas = {'Board': board @ BOARD_REST.inverted()}

    def put(self, joint, at, rotation):
        """Move `joint` from its rest head to `at`, turned by `rotation`."""
        self.deltas[joint] = Matrix.Translation(at) @ rotation.to_4x4() @ Matrix.Translation(-self.rest[joint])

    def head_of(self, joint, parent):
        return self.deltas[parent] @ self.rest[joint]

    def rotation(self, joint):
        return self.deltas[joint].to_3x3()

    def body(self, hips_at, hips, chest, head):
        self.put('Hips', Vector(hips_at), turn(hips))
        self.put('Chest', self.head_of('Chest', 'Hips'), turn(chest))
        self.put('Head', self.head_of('Head', 'Chest'), turn(head))

    def stand(self, hips_over_deck, x=0.0, z=-0.02):
        """Hips at a standard rider's height over the deck, for this rider's legs."""
        over = self.rig.stand(hips_over_deck)
        return Vector((self.board.translation.x + x, self.board.translation.y + over, z))

    def limb(self, upper, lower, end, parent, target, pole, end_rotation=None):
        rest = self.rest
        start = self.head_of(upper, parent)
        bend, reached = bend_point(start, (rest[lower] - rest[upper]).length, (rest[end] - rest[lower]).length,
                                   target, pole)
        r = self.rotation(parent)
        for joint, child, a, b in ((upper, lower, start, bend), (lower, end, bend, reached)):
            r = (r @ (rest[child] - rest[joint])).rotation_difference(b - a).to_matrix() @ r
            self.put(joint, a, r)
        self.put(end, reached, end_rotation if end_rotation is not None else r)

    def on_deck(self, along, yaw):
        """Where a sole stands flat on the deck `along` its length, toes turned by `yaw` from the nose."""
        return self.board @ place((0, 0, along), ry=yaw)

    def feet_on_deck(self):
        self.feet_at(((LEFT, self.on_deck(*FRONT_FOOT)), (RIGHT, self.on_deck(*BACK_FOOT))))

    def feet_at(self, soles):
        """Soles at transforms, as (side, sole) pairs; the body sinks first wherever a leg would not
        reach, so that the soles stay where they are put and the knees give instead."""
        drop = max(self._shortfall(side, sole) for side, sole in soles)
        if drop > 0:
            down = Matrix.Translation((0, -drop, 0))
            for joint in ('Hips', 'Chest', 'Head'):
                self.deltas[joint] = down @ self.deltas[joint]
        for side, sole in soles:
            self.foot_at(side, sole)

    def _ankle(self, side, sole):
        return sole @ Vector((0, self.rest['Foot' + side[0]].y, 0))

    def _shortfall(self, side, sole):
        """How far the hips must sink for this leg to reach its sole with the knee bent."""
        name, _ = side
        rest = self.rest
        length = LEG_SLACK * ((rest['Shin' + name] - rest['Thigh' + name]).length
                              + (rest['Foot' + name] - rest['Shin' + name]).length)
        way = self._ankle(side, sole) - self.head_of('Thigh' + name, 'Hips')
        across = way.x * way.x + way.z * way.z
        return -way.y - sqrt(max(0.0, length * length - across))

    def foot_at(self, side, sole):
        """A sole at the transform `sole` (its origin under the ankle)."""
        name, s = side
        r = sole.to_3x3()
        knee_way = r @ Vector((s * 0.35, 0, 1))      # knees over the toes, a little apart
        self.limb('Thigh' + name, 'Shin' + name, 'Foot' + name, 'Hips', self._ankle(side, sole), knee_way, r)

    def hand(self, side, reach, elbow_way=(0, -1, -0.6), twist=0.0):
        """A hand reaching the way a standard rider's would reach `reach` (in the chest's rest frame)."""
        self.hand_in_chest(side, self.rig.reach(side, reach), elbow_way, twist)

    def hand_at(self, side, target, elbow_way=(0, -1, -0.3)):
        """A hand on a point of the model (a handle, a bar), whatever the rider's build."""
        self.hand_in_chest(side, self.deltas['Chest'].inverted() @ Vector(target), elbow_way)

    def hand_in_chest(self, side, reach, elbow_way=(0, -1, -0.6), twist=0.0):
        name, s = side
        target = self.deltas['Chest'] @ Vector(reach)
        pole = self.rotation('Chest') @ Vector((s * 0.5, elbow_way[1], elbow_way[2]))
        self.limb('Arm' + name, 'Fore' + name, 'Hand' + name, 'Chest', target, pole)
        if twist:
            hand = self.deltas['Hand' + name]
            axis = self.rotation('Fore' + name) @ Vector((s, 0, 0))
            at = hand @ self.rest['Hand' + name]
            spin = Matrix.Translation(at) @ Matrix.Rotation(twist, 4, axis) @ Matrix.Translation(-at)
            self.deltas['Hand' + name] = spin @ hand


LEFT, RIGHT = SIDES


def board_at(lift=0.0, pitch=0.0, yaw=0.0, roll=0.0, x=0.0, z=0.0):
    return place((x, DECK_TOP + lift, z), rx=pitch, ry=yaw, rz=roll)


def ride(rig, t):
    """Two seconds: a bobbing cruise, then one push: the weight goes onto the bent front knee, the back
    foot reaches down beside the deck, drives back along the road on its toes with the body low and
    forward, and steps back on."""
    push = bump(t, 0.3, 0.88)
    drive = bump(t, 0.42, 0.76)
    bob = 0.012 * sin(4 * pi * t) * (1 - push)
    pose = Pose(rig, board_at(yaw=4 * push, roll=-3 + 2 * push))
    pose.body(pose.stand(0.355 + bob - 0.09 * push - 0.03 * drive, 0.04 * push, -0.02 - 0.05 * push),
              (8 + 16 * push + 6 * drive, 52 - 32 * push, 0),
              (14 + 14 * push + 8 * drive, 32 - 24 * push, 6), (-4 - 10 * push, 20 - 16 * push, 3))
    front = pose.on_deck(FRONT_FOOT[0], lerp(FRONT_FOOT[1], 20, push))
    pose.feet_at(((LEFT, front), (RIGHT, _push_sole(pose, t))))
    swing = sin(2 * pi * (t - 0.3) / 0.58) if 0.3 < t < 0.88 else 0.0
    pose.hand(LEFT, (-0.33 + 0.05 * push, 0.55 - 0.08 * push, 0.08 + 0.14 * swing))
    pose.hand(RIGHT, (0.32, 0.58 - 0.1 * push, -0.03 - 0.16 * swing))
    return pose.deltas


PUSH_X = 0.19                   # the pushing foot's path beside the deck, for a standard stance
PUSH_STRIDE = (0.04, -0.18)     # where it comes down along the road and where it leaves it
BALL = 0.09                     # from under the ankle to the ball of the foot, where a push turns


def _on_toes(heel):
    """A sole turned about the ball of the foot, the heel raised by `heel` degrees."""
    return place((0, 0, BALL)) @ place(rx=heel) @ place((0, 0, -BALL))


def _push_sole(pose, t):
    """The back foot's sole: on the deck, then down beside it, driving back along the road on the ball
    of the foot, and back up."""
    deck = pose.on_deck(*BACK_FOOT)
    if not 0.34 < t < 0.84:
        return deck
    u = (t - 0.34) / 0.5
    on_road = smooth(u / 0.25) * (1 - smooth((u - 0.75) / 0.25))
    along = lerp(*PUSH_STRIDE, smooth((u - 0.2) / 0.6))
    lift = 0.05 * bump(u, 0.0, 0.3) + 0.07 * bump(u, 0.7, 1.0)
    heel = 20 + 20 * smooth((u - 0.4) / 0.4)          # rising as the stride ends, pushing off the toes
    road = place((PUSH_X * pose.rig.build.width, lift, along), ry=12) @ _on_toes(heel)
    return between(deck, road, on_road)


def jump(rig, t):
    """0.83 s in the air: a snap down to load, the tail popped and the front foot sliding the nose up,
    knees tucked at the top, legs reaching for the road, and a soft landing."""
    load = bump(t, 0.0, 0.14)
    pop = bump(t, 0.04, 0.3)
    tuck = bump(t, 0.12, 0.8)
    reach = bump(t, 0.66, 0.92)
    land = bump(t, 0.86, 1.0)
    pose = Pose(rig, board_at(lift=0.2 * tuck, pitch=-19 * pop + 7 * bump(t, 0.32, 0.66)))
    pose.body(pose.stand(0.355 - 0.09 * load - 0.08 * pop - 0.07 * tuck - 0.08 * land), (12 + 10 * tuck + 14 * load, 48, 0),
              (18 + 8 * tuck + 12 * load, 30, 4), (-6 + 6 * load - 8 * tuck, 20, 0))
    pose.feet_on_deck()
    arms_up = tuck - 0.4 * load
    pose.hand(LEFT, (-0.31, 0.55 + 0.24 * arms_up, 0.1 + 0.06 * reach))
    pose.hand(RIGHT, (0.31, 0.57 + 0.26 * arms_up, -0.05 - 0.1 * load))
    return pose.deltas


DUCK_DEPTH = 0.2          # how far a standard rider's hips drop to duck
DUCK_CLEAR = 0.92         # and the height that every rider's crown goes under, a little below the bar


def _ducked(rig, low, depth):
    pose = Pose(rig, board_at(pitch=2 * low))
    pose.body(pose.stand(0.355 - depth * low, 0.03 * low, -0.02 - 0.05 * low), (8 + 34 * low, 52 - 6 * low, 0),
              (14 + 46 * low, 32 - 4 * low, 6), (-4 + 18 * low, 20, 3))
    return pose


def duck_depth(rig):
    """Deep enough that this rider's crown, hat and hair passes under the bar."""
    head = _ducked(rig, 1.0, DUCK_DEPTH).head_of('Head', 'Chest').y
    return DUCK_DEPTH + max(0.0, head + rig.crown - DUCK_CLEAR)


def duck(rig, t):
    """Down low under a bar in a snap, head tucked, one hand grabbing the deck's edge, then up again."""
    low = ease_out(t / 0.24) * (1 - smooth((t - 0.8) / 0.2))
    pose = _ducked(rig, low, duck_depth(rig))
    pose.feet_on_deck()
    grab = pose.board @ Vector((0.12, 0.05, 0.02))
    pose.hand(LEFT, (lerp(-0.33, -0.24, low), lerp(0.55, 0.44, low), lerp(0.08, 0.22, low)))
    rest_hand = pose.deltas['Chest'] @ pose.rig.reach(RIGHT, (0.34, 0.6, -0.03))
    pose.hand_at(RIGHT, rest_hand.lerp(grab, low), (0, -1, -0.6))
    return pose.deltas


def character_select(rig, t):
    """The menus' idle, a loop of 2.4 s: the board across, weight rocking from foot to foot, a big wave
    with the whole arm, a nod to the beat and a look about."""
    rock = sin(2 * pi * t)
    bounce = 0.5 - 0.5 * cos(4 * pi * t)
    wave = sin(6 * pi * t)
    pose = Pose(rig, board_at(yaw=90, roll=1.5 * rock))
    pose.body(pose.stand(0.37 - 0.03 * bounce, 0.02 * rock, 0.0), (2, 8 + 4 * rock, 3 - 4 * rock),
              (-4 + 2 * bounce, 6 - 6 * rock, -2 + 5 * rock), (-7 + 5 * bounce, -8 + 10 * sin(2 * pi * t + 1), 8 * rock))
    # the nose points to the rider's right, so the left foot stands behind the middle
    pose.feet_at(((LEFT, pose.on_deck(-0.16, -90 + 12)), (RIGHT, pose.on_deck(0.16, -90 - 10))))
    pose.hand(LEFT, (-0.22, 0.42 + 0.02 * bounce, 0.05), elbow_way=(0, 0, -1))
    # the waving hand stays out past the head and a little behind the face, so that neither the hub's
    # camera, off to the rider's right, nor the selection screen's sees it cross the face
    pose.hand(RIGHT, (0.38 + 0.06 * wave, 0.8 - 0.03 * abs(wave), -0.08), elbow_way=(0, -1, 0.2),
              twist=0.7 * wave)
    return pose.deltas


CLIPS = [
    ('Ride', 2.0, ride, True),
    ('Jump', 0.83, jump, False),
    ('Duck', 0.7, duck, False),
    ('Character_Select', 2.4, character_select, True),
]


def clips(rig, table):
    """Clips of `table` (name, seconds, pose(rig, t), loop) posed for one rig."""
    return [Clip(name, seconds, (lambda f: lambda t: f(rig, t))(pose), loop) for name, seconds, pose, loop in table]
