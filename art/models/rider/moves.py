"""The rider's clips beyond the basic four: riding variations, air, grinds, crashes and the rides with
the helicopter, the glider and the death rocket. Each is built on `riding`, the cruise stance, or on
`free`, which puts the body where it is thrown.
"""
from math import cos, pi, sin

from mathutils import Matrix, Vector

from kit.rig import Clip
from kit.space import place

from .holds import (CHUTE_GRIP, GLIDER_BAR, GLIDER_GRIP, HANDLE, ROCKET_GRIP, ROCKET_PEG, ROCKET_RADIUS,
                    ROCKET_Y)
from .poses import LEFT, RIGHT, Pose, board_at, bump, lerp, smooth
from .skeleton import DECK_TOP

ARMS_OUT = ((-0.33, 0.55, 0.08), (0.32, 0.58, -0.03))
ARMS_UP = ((-0.34, 0.78, 0.05), (0.34, 0.8, 0.0))


def _arms(pose, arms, elbow_way=(0, -1, -0.6)):
    for side, reach in zip((LEFT, RIGHT), arms):
        pose.hand(side, reach, elbow_way)


def _mix_arms(a, b, t):
    return tuple(tuple(lerp(p, q, t) for p, q in zip(u, v)) for u, v in zip(a, b))


def _hand_at(pose, side, target):
    """A hand on a point given in model space (the pose's hands are reached in the chest's frame)."""
    pose.hand(side, tuple(pose.deltas['Chest'].inverted() @ Vector(target)), (0, -1, -0.3))


def riding(board, crouch=0.0, lean=0.0, turn=0.0, arms=ARMS_OUT, head=(-4.0, 20.0, 3.0), hips_yaw=52.0):
    """The cruise stance on a board: `crouch` lowers the hips, `lean` tips forward (degrees), `turn`
    leans into a turn (-1 left to 1 right)."""
    pose = Pose(board)
    at = board.translation
    pose.body((at.x - 0.04 * turn, at.y + 0.355 - crouch, at.z - 0.02),
              (8 + 110 * crouch + lean, hips_yaw - 8 * turn, 8 * turn),
              (14 + 150 * crouch + lean, 32 - 8 * turn, 6 + 10 * turn), head)
    pose.foot_on_deck(LEFT, 0.17, 64)
    pose.foot_on_deck(RIGHT, -0.19, 94)
    _arms(pose, arms)
    return pose


def skate_loop2(t):
    """Two seconds of carving: the board rolls side to side, the body leans with it, a wave ahead."""
    carve = sin(2 * pi * t)
    point = bump(t, 0.45, 0.8)
    arms = _mix_arms(ARMS_OUT, ((-0.3, 0.5, 0.15), (0.2, 0.72, 0.3)), point)
    return riding(board_at(yaw=6 * carve, roll=-3 - 6 * carve), 0.02 + 0.02 * abs(carve), turn=0.6 * carve,
                  arms=arms, head=(-4, 20 - 10 * point, 3 + 4 * carve)).deltas


def lane(side):
    """Into a lane change: a dip to load the board, then a lean and a turn of the nose, and back."""
    def pose(t):
        load = bump(t, 0.0, 0.3)
        lean = bump(t, 0.1, 1.0)
        arms = _mix_arms(ARMS_OUT, ((-0.36, 0.64 - 0.1 * side, 0.1), (0.36, 0.64 + 0.1 * side, -0.05)), lean)
        board = board_at(yaw=12 * side * lean, roll=-3 - 14 * side * lean)
        return riding(board, 0.05 * load + 0.03 * lean, turn=side * lean, arms=arms).deltas
    return pose


def jetpack_trick(t):
    """A kickflip for the double jump and the ramp: the board spins under the tucked feet and is caught."""
    flip = smooth((t - 0.15) / 0.5)
    off = bump(t, 0.1, 0.75)
    tuck = bump(t, 0.0, 0.9)
    board = board_at(lift=0.2 * tuck, roll=-360 * flip, pitch=-10 * bump(t, 0.0, 0.2))
    pose = Pose(board)
    pose.body((0, DECK_TOP + 0.355 + 0.26 * tuck - 0.06 * bump(t, 0.85, 1.0), -0.02),
              (14 + 10 * tuck, 48, 0), (20 + 12 * tuck, 30, 4), (-8, 18, 0))
    for side, along, yaw in ((LEFT, 0.17, 64), (RIGHT, -0.19, 94)):
        deck = place((0, DECK_TOP + 0.2 * tuck, 0)) @ place((0, 0, along), ry=yaw)
        lifted = deck @ place((side[1] * 0.06, 0.16 * off, 0))
        pose.foot_at(side, lifted if 0.1 < t < 0.75 else board @ place((0, 0, along), ry=yaw))
    _arms(pose, _mix_arms(ARMS_OUT, ARMS_UP, tuck))
    return pose.deltas


def jump_drop(t):
    """Falling: knees soft, arms up and circling a little, the nose dipped."""
    swing = sin(2 * pi * t)
    arms = ((-0.36, 0.74 + 0.04 * swing, 0.08), (0.36, 0.72 - 0.04 * swing, -0.02))
    return riding(board_at(pitch=6), 0.04, lean=-4, arms=arms, head=(-10, 18, 2)).deltas


def jump_land(t):
    """The landing takes the weight: a deep squash that springs back."""
    squash = bump(t, 0.0, 0.9)
    arms = _mix_arms(ARMS_UP, ARMS_OUT, smooth(t / 0.6))
    return riding(board_at(), 0.14 * squash, lean=6 * squash, arms=arms).deltas


def stumble(t):
    """Half a second off balance: the board skids, the arms windmill, then it settles."""
    shake = sin(6 * pi * t) * (1 - t)
    arms = ((-0.38, 0.6 + 0.2 * shake, 0.1), (0.38, 0.6 - 0.2 * shake, 0.0))
    return riding(board_at(yaw=10 * shake, roll=-3 + 8 * shake), 0.06 * (1 - t), lean=-10 * shake,
                  turn=shake, arms=arms, head=(-10 * shake, 20, 8 * shake)).deltas


def grind_start(t):
    """Onto the rail: a little hop that swings the board across it."""
    across = smooth(t / 0.8)
    board = board_at(lift=0.08 * bump(t, 0.0, 1.0), yaw=90 * across)
    return riding(board, 0.08 * across, arms=_mix_arms(ARMS_OUT, ARMS_UP, 0.3 * across),
                  hips_yaw=52 + 38 * across).deltas


def grind(t):
    """Balancing across the rail, arms out and swaying."""
    sway = sin(2 * pi * t)
    arms = ((-0.4, 0.62 + 0.08 * sway, 0.06), (0.4, 0.62 - 0.08 * sway, 0.0))
    return riding(board_at(yaw=90, roll=3 * sway), 0.08, turn=0.3 * sway, arms=arms, hips_yaw=90,
                  head=(-6, 0, 4 * sway)).deltas


def _free(board, hips_at, hips, chest, head, feet, hands):
    """A pose off the board: the body where it is thrown, feet at sole transforms, hands at model points."""
    pose = Pose(board)
    pose.body(hips_at, hips, chest, head)
    for side, sole in zip((LEFT, RIGHT), feet):
        pose.foot_at(side, sole)
    for side, target in zip((LEFT, RIGHT), hands):
        _hand_at(pose, side, target)
    return pose.deltas


def _ride_to(t, start, fall):
    """A crash: from the riding pose at the blow into the thrown pose `fall(u)`, u from 0 to 1."""
    if t < start:
        jolt = t / start
        return riding(board_at(), 0.03 * jolt, lean=-20 * jolt, arms=_mix_arms(ARMS_OUT, ARMS_UP, jolt)).deltas
    return fall(smooth((t - start) / (1 - start)))


def hit_large(t):
    """Into a wall: the head snaps back, the rider drops on its back and the board shoots on."""
    def fall(u):
        board = board_at(lift=0.5 * bump(u, 0, 0.7), roll=180 * u, x=0.2 * u) @ place((0, 0, 1.6 * u))
        lie = lerp(0.0, 1.0, u)
        return _free(board, (0, lerp(0.5, 0.15, lie), lerp(-0.05, -0.5, lie)), (-80 * lie, 30 * (1 - lie), 0),
                     (-85 * lie, 20 * (1 - lie), 0), (-30 * lie, 0, 10 * lie),
                     [place((-0.15, 0.1 * (1 - lie), 0.05), rx=-60 * lie), place((0.2, 0.25 * bump(u, 0.2, 1), 0.1))],
                     [(-0.45, lerp(0.9, 0.08, lie), -0.4 * lie), (0.45, lerp(0.9, 0.1, lie), -0.3 * lie)])
    return _ride_to(t, 0.12, fall)


def hit_moving(t):
    """Struck by traffic: spun half round and thrown down on one side, the board spinning away."""
    def fall(u):
        board = board_at(yaw=300 * u, roll=90 * u, x=0.8 * u) @ place((0, 0.3 * bump(u, 0, 0.8), -0.6 * u))
        return _free(board, (0.3 * u, lerp(0.5, 0.16, u), -0.9 * u), (-20 * u, 52 + 140 * u, 70 * u),
                     (-10 * u, 40 + 150 * u, 80 * u), (0, 200 * u, 60 * u),
                     [place((-0.1 + 0.3 * u, 0.05, -0.9 * u + 0.3)), place((0.3 + 0.3 * u, 0.2 * (1 - u), -0.6 * u))],
                     [(-0.3 + 0.4 * u, lerp(0.8, 0.1, u), -1.2 * u), (0.5 + 0.3 * u, lerp(0.8, 0.3, u), -0.5 * u)])
    return _ride_to(t, 0.08, fall)


def hit_jump(t):
    """Tripped by something low: pitched forward over it onto the hands and face."""
    def fall(u):
        over = bump(u, 0.0, 0.7)
        board = board_at(pitch=-40 * bump(u, 0, 0.5))
        return _free(board, (0, lerp(0.5, 0.18, u) + 0.35 * over, lerp(-0.02, 1.3, u)), (80 * u, 30 * (1 - u), 0),
                     (85 * u, 20 * (1 - u), 0), (40 * u, 0, 0),
                     [place((-0.12, 0.2 * over, lerp(0.17, 0.6, u)), rx=50 * u),
                      place((0.12, 0.3 * over, lerp(-0.19, 0.5, u)), rx=50 * u)],
                     [(-0.3, lerp(0.9, 0.05, u), lerp(0.3, 2.0, u)), (0.3, lerp(0.9, 0.05, u), lerp(0.3, 2.0, u))])
    return _ride_to(t, 0.1, fall)


def hit_duck(t):
    """A bar to the head: knocked back to sit on the road, then down flat; the board rolls on."""
    def fall(u):
        sit = smooth(u / 0.5)
        lie = smooth((u - 0.5) / 0.5)
        board = board_at() @ place((0, 0, 2.0 * u))
        return _free(board, (0, lerp(0.5, 0.13, sit), lerp(-0.02, -0.45, sit)), (-30 * sit - 50 * lie, 20 * (1 - sit), 0),
                     (-40 * sit - 45 * lie, 15 * (1 - sit), 0), (-30 * sit, 0, -10 * lie),
                     [place((-0.14, 0.0, lerp(0.17, 0.2, sit))), place((0.14, 0.08 * (1 - lie), lerp(-0.19, 0.15, sit)))],
                     [(-0.4, lerp(0.95, 0.05, sit), -0.35 * sit - 0.3 * lie),
                      (0.4, lerp(0.95, 0.05, sit), -0.3 * sit - 0.3 * lie)])
    return _ride_to(t, 0.1, fall)


def mega_ramp_fly(t):
    """Under the glider: both hands on the control bar, legs soft, a slow sway."""
    sway = sin(2 * pi * t)
    pose = Pose(board_at(roll=2 * sway))
    pose.body((0.02 * sway, DECK_TOP + 0.34, 0.02), (12, 30, 3 * sway), (18, 10, 2 * sway), (-12, 4, -2 * sway))
    pose.foot_on_deck(LEFT, 0.17, 64)
    pose.foot_on_deck(RIGHT, -0.19, 94)
    for side in (LEFT, RIGHT):
        _hand_at(pose, side, GLIDER_BAR + Vector((side[1] * GLIDER_GRIP, 0, 0)))
    return pose.deltas


def _hang(pose, reach=1.0):
    for side in (LEFT, RIGHT):
        grip = HANDLE + Vector((side[1] * 0.07, 0, 0))
        rest = Vector(ARMS_OUT[0 if side is LEFT else 1])
        pose.hand(side, tuple(rest.lerp(pose.deltas['Chest'].inverted() @ grip, reach)), (0, -1, -0.3))


def chopper(t):
    """The helicopter's rope comes down: a look up, a crouch, and a reach for the handle."""
    reach = smooth((t - 0.3) / 0.6)
    pose = riding(board_at(), 0.06 * bump(t, 0.0, 0.6), head=(-10 - 20 * smooth(t / 0.4), 20 - 16 * reach, 3))
    pose.body((0, DECK_TOP + 0.355 - 0.05 * bump(t, 0.0, 0.6) + 0.03 * reach, -0.02),
              (8 - 4 * reach, 52 - 22 * reach, 0), (14 - 8 * reach, 32 - 22 * reach, 6), (-20 * reach - 6, 8, 3))
    pose.foot_on_deck(LEFT, 0.17, 64)
    pose.foot_on_deck(RIGHT, -0.19, 94)
    _hang(pose, reach)
    return pose.deltas


def chopper_idle(t):
    """Towed by the helicopter: hanging from the handle, the board swinging under the feet."""
    swing = sin(2 * pi * t)
    pose = Pose(board_at(roll=4 * swing, pitch=3 * cos(2 * pi * t)))
    pose.body((0.02 * swing, DECK_TOP + 0.39, -0.02), (4, 30, 4 * swing), (6, 10, 3 * swing), (-26, 6, 0))
    pose.foot_on_deck(LEFT, 0.17, 64)
    pose.foot_on_deck(RIGHT, -0.19, 94)
    _hang(pose)
    return pose.deltas


def _side(point, s):
    """A point of a pair that stands either side of the middle, on side `s`."""
    return Vector((s * abs(point.x), point.y, point.z))


def _astride(pose, bounce=0.0, lean=0.0):
    """Sat on the rocket: knees gripping, feet on the pegs, hands on the bars."""
    seat = ROCKET_Y + ROCKET_RADIUS + 0.05
    pose.body((0, seat + bounce, -0.05), (30 + lean, 0, 0), (40 + lean, 0, 0), (-20 - lean, 0, 0))
    for side in (LEFT, RIGHT):
        pose.foot_at(side, place(_side(ROCKET_PEG, side[1]), rx=-20))
        _hand_at(pose, side, _side(ROCKET_GRIP, side[1]))


def death_rocket_start(t):
    """A rocket rises under the board: the rider hops off the deck onto it and grabs the bars."""
    hop = smooth((t - 0.25) / 0.45)
    if hop <= 0:
        return riding(board_at(), 0.1 * smooth(t / 0.25), head=(10, 20, 3)).deltas
    board = riding(board_at(), 0.1 * (1 - hop))
    rocket = Pose(board_at())
    _astride(rocket, 0.15 * bump(hop, 0.3, 1.0))
    deltas = rocket.deltas
    if hop < 1:
        for joint, delta in board.deltas.items():
            if joint != 'Board':
                deltas[joint] = _blend(delta, deltas[joint], hop)
    return deltas


def _blend(a, b, t):
    return Matrix.Translation(a.translation.lerp(b.translation, t)) @ \
        a.to_quaternion().slerp(b.to_quaternion(), t).to_matrix().to_4x4()


def death_rocket_ride(t):
    """Holding on at speed: a rattle of the whole body, head down into the wind."""
    rattle = 0.012 * sin(8 * pi * t)
    pose = Pose(board_at())
    _astride(pose, rattle, 6 + 4 * sin(2 * pi * t))
    return pose.deltas


def death_rocket_end(t):
    """The rocket is spent: hands go up to the parachute, the legs dangle as it floats down."""
    up = smooth((t - 0.05) / 0.35)
    pose = Pose(board_at())
    seat = ROCKET_Y + ROCKET_RADIUS + 0.05
    swing = 0.05 * sin(2 * pi * t)
    pose.body((swing, lerp(seat, seat + 0.08, up), -0.05), (lerp(30, 0, up), 0, 4 * swing),
              (lerp(40, 4, up), 0, 0), (lerp(-20, -30, up), 0, 0))
    for side in (LEFT, RIGHT):
        peg = _side(ROCKET_PEG, side[1])
        dangle = Vector((side[1] * 0.1, seat - 0.45, 0.05 * side[1] * sin(4 * pi * t)))
        pose.foot_at(side, place(peg.lerp(dangle, up), rx=-20 * (1 - up)))
        _hand_at(pose, side, _side(ROCKET_GRIP, side[1]).lerp(_side(CHUTE_GRIP, side[1]), up))
    return pose.deltas


CLIPS = [
    Clip('SkateLoop2', 2.0, skate_loop2),
    Clip('MoveLeft', 0.45, lane(-1), loop=False),
    Clip('MoveRight', 0.45, lane(1), loop=False),
    Clip('Jetpack', 1.0, jetpack_trick, loop=False),
    Clip('JumpDrop', 0.6, jump_drop),
    Clip('JumpLand', 0.35, jump_land, loop=False),
    Clip('Stumble', 0.5, stumble, loop=False),
    Clip('HitLarge', 1.3, hit_large, loop=False),
    Clip('HitMoving', 1.3, hit_moving, loop=False),
    Clip('HitJump', 1.2, hit_jump, loop=False),
    Clip('HitDuck', 1.2, hit_duck, loop=False),
    Clip('GrindStart', 0.3, grind_start, loop=False),
    Clip('Grind', 1.0, grind),
    Clip('MegaRampFly', 1.6, mega_ramp_fly),
    Clip('Chopper', 1.2, chopper, loop=False),
    Clip('Chopper_Idle', 1.2, chopper_idle),
    Clip('DeathRocketStart', 1.25, death_rocket_start, loop=False),
    Clip('DeathRocketRide', 1.0, death_rocket_ride),
    Clip('DeathRocketEnd', 2.0, death_rocket_end, loop=False),
]
