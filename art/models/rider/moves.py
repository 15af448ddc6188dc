"""The rider's clips beyond the basic four: riding variations, air, grinds, crashes and the rides with
the helicopter, the glider and the death rocket. Each is built on `riding`, the cruise stance, or on
`thrown`, which puts the body where a crash throws it. Every function takes the rig and t from 0 to 1.
"""
from math import cos, pi, sin

from mathutils import Vector

from kit.space import place

from .holds import (CHUTE_GRIP, GLIDER_BAR, GLIDER_GRIP, HANDLE, ROCKET_GRIP, ROCKET_PEG, ROCKET_RADIUS,
                    ROCKET_Y)
from .poses import (BACK_FOOT, FRONT_FOOT, LEFT, RIGHT, Pose, between, board_at, bump, ease_out, lerp,
                    smooth)

ARMS_OUT = ((-0.33, 0.55, 0.08), (0.32, 0.58, -0.03))
ARMS_UP = ((-0.34, 0.78, 0.05), (0.34, 0.8, 0.0))
HANG_LIFT = 0.22        # the board comes up off the road with the rider who hangs from the helicopter
PALM = 0.05             # from the wrist to the middle of a gripping hand


def _arms(pose, arms, elbow_way=(0, -1, -0.6)):
    for side, reach in zip((LEFT, RIGHT), arms):
        pose.hand(side, reach, elbow_way)


def _mix_arms(a, b, t):
    return tuple(tuple(lerp(p, q, t) for p, q in zip(u, v)) for u, v in zip(a, b))


def riding(rig, board, crouch=0.0, lean=0.0, turn=0.0, arms=ARMS_OUT, head=(-4.0, 20.0, 3.0), hips_yaw=52.0):
    """The cruise stance on a board: `crouch` lowers the hips, `lean` tips forward (degrees), `turn`
    leans into a turn (-1 left to 1 right)."""
    pose = Pose(rig, board)
    pose.body(pose.stand(0.355 - crouch, -0.04 * turn, -0.02 - 0.3 * crouch),
              (8 + 110 * crouch + lean, hips_yaw - 8 * turn, 8 * turn),
              (14 + 150 * crouch + lean, 32 - 8 * turn, 6 + 10 * turn), head)
    pose.feet_on_deck()
    _arms(pose, arms)
    return pose


def skate_loop2(rig, t):
    """Two seconds of carving: the board rolls side to side, the body leans with it, a point ahead."""
    carve = sin(2 * pi * t)
    point = bump(t, 0.45, 0.8)
    arms = _mix_arms(ARMS_OUT, ((-0.3, 0.5, 0.15), (0.2, 0.72, 0.3)), point)
    return riding(rig, board_at(yaw=6 * carve, roll=-3 - 7 * carve), 0.03 + 0.03 * abs(carve), turn=0.7 * carve,
                  arms=arms, head=(-4, 20 - 10 * point, 3 + 5 * carve)).deltas


def lane(side):
    """Into a lane change: a dip to load the board, then a lean and a turn of the nose, and back."""
    def pose(rig, t):
        load = bump(t, 0.0, 0.3)
        lean = bump(t, 0.1, 1.0)
        arms = _mix_arms(ARMS_OUT, ((-0.36, 0.64 - 0.12 * side, 0.1), (0.36, 0.64 + 0.12 * side, -0.05)), lean)
        board = board_at(yaw=14 * side * lean, roll=-3 - 16 * side * lean)
        return riding(rig, board, 0.06 * load + 0.03 * lean, turn=side * lean, arms=arms,
                      head=(-4, 20 - 8 * side * lean, 3 + 6 * side * lean)).deltas
    return pose


def jetpack_trick(rig, t):
    """A kickflip for the double jump and the ramp: a crouch, the flick, the board spinning under the
    tucked feet, caught with both feet and ridden down."""
    flip = smooth((t - 0.15) / 0.5)
    off = bump(t, 0.1, 0.75)
    tuck = bump(t, 0.0, 0.9)
    board = board_at(lift=0.2 * tuck, roll=-360 * flip, pitch=-10 * bump(t, 0.0, 0.2))
    pose = Pose(rig, board)
    pose.body(pose.stand(0.355 + 0.04 * tuck - 0.07 * bump(t, 0.85, 1.0) - 0.06 * bump(t, 0.0, 0.12)),
              (14 + 10 * tuck, 48, 0), (20 + 12 * tuck, 30, 4), (-8 + 14 * off, 18, 0))
    soles = []
    for side, (along, yaw) in ((LEFT, FRONT_FOOT), (RIGHT, BACK_FOOT)):
        deck = place((0, board.translation.y, 0)) @ place((0, 0, along), ry=yaw)
        lifted = deck @ place((side[1] * 0.06, 0.16 * off, 0))
        soles.append((side, lifted if 0.1 < t < 0.75 else pose.on_deck(along, yaw)))
    pose.feet_at(soles)
    _arms(pose, _mix_arms(ARMS_OUT, ARMS_UP, tuck))
    return pose.deltas


def jump_drop(rig, t):
    """Falling: knees soft, arms up and circling a little, the nose dipped."""
    swing = sin(2 * pi * t)
    arms = ((-0.36, 0.74 + 0.05 * swing, 0.08), (0.36, 0.72 - 0.05 * swing, -0.02))
    return riding(rig, board_at(pitch=6), 0.04, lean=-4, arms=arms, head=(-10, 18, 2 + 3 * swing)).deltas


def jump_land(rig, t):
    """The landing takes the weight: a deep squash that springs back."""
    squash = bump(t, 0.0, 0.9) * (1 - 0.3 * t)
    arms = _mix_arms(ARMS_UP, ARMS_OUT, smooth(t / 0.6))
    return riding(rig, board_at(pitch=-3 * squash), 0.16 * squash, lean=8 * squash, arms=arms,
                  head=(-4 + 12 * squash, 20, 3)).deltas


def stumble(rig, t):
    """Half a second off balance: the board skids, the arms windmill, then it settles."""
    shake = sin(6 * pi * t) * (1 - t)
    arms = ((-0.38, 0.6 + 0.24 * shake, 0.1), (0.38, 0.6 - 0.24 * shake, 0.0))
    return riding(rig, board_at(yaw=10 * shake, roll=-3 + 8 * shake), 0.06 * (1 - t), lean=-10 * shake,
                  turn=shake, arms=arms, head=(-10 * shake, 20, 8 * shake)).deltas


def grind_start(rig, t):
    """Onto the rail: a little hop that swings the board across it and lands in the stance."""
    across = smooth(t / 0.8)
    board = board_at(lift=0.08 * bump(t, 0.0, 1.0), yaw=90 * across)
    return riding(rig, board, 0.04 + 0.06 * across, arms=_mix_arms(ARMS_OUT, ARMS_UP, 0.3 * across),
                  hips_yaw=52 + 38 * across).deltas


def grind(rig, t):
    """Balancing across the rail, low, arms out and swaying against the board's wobble."""
    sway = sin(2 * pi * t)
    arms = ((-0.42, 0.62 + 0.1 * sway, 0.06), (0.42, 0.62 - 0.1 * sway, 0.0))
    return riding(rig, board_at(yaw=90, roll=3 * sway), 0.1, turn=0.35 * sway, arms=arms, hips_yaw=90,
                  head=(-6, 0, 5 * sway)).deltas


def _thrown(rig, board, hips_at, hips, chest, head, feet, hands):
    """A pose off the board: the body where it is thrown, feet at sole transforms, hands at model points."""
    pose = Pose(rig, board)
    pose.body(hips_at, hips, chest, head)
    for side, sole in zip((LEFT, RIGHT), feet):
        pose.foot_at(side, sole)
    for side, target in zip((LEFT, RIGHT), hands):
        pose.hand_at(side, target)
    return pose.deltas


def _crash(rig, t, start, fall):
    """From the riding pose, braced for the blow, into the thrown pose `fall(u)`, u from 0 to 1."""
    if t < start:
        jolt = ease_out(t / start)
        return riding(rig, board_at(), 0.05 * jolt, lean=-24 * jolt, arms=_mix_arms(ARMS_OUT, ARMS_UP, jolt),
                      head=(-4 - 20 * jolt, 20, 3)).deltas
    return fall((t - start) / (1 - start))


def _landing(u, at, bounce=0.06):
    """Height over the ground of a body thrown down at `at` (0..1): a fall, one bounce, still."""
    if u < at:
        return 1 - (u / at) ** 2
    return bounce * bump(u, at, at + 0.25)


def hit_large(rig, t):
    """Into a wall: the face stops, the head snaps back and the rider falls flat on its back with one
    bounce; the board shoots on under the wall and turns over."""
    def fall(u):
        drop = _landing(u, 0.45)
        lie = smooth(u / 0.5)
        board = board_at(lift=0.45 * bump(u, 0, 0.6), roll=180 * smooth(u / 0.6), x=0.25 * u) @ place((0, 0, 1.8 * ease_out(u)))
        hips = (0, 0.13 + 0.37 * drop, lerp(-0.05, -0.6, ease_out(u)))
        splay = smooth((u - 0.4) / 0.3)
        return _thrown(rig, board, hips, (-82 * lie, 30 * (1 - lie), 6 * splay), (-88 * lie, 20 * (1 - lie), 0),
                       (-40 * lie + 12 * splay, 10 * splay, 10 * lie),
                       [place((-0.16 - 0.06 * splay, 0.1 * drop + 0.05, 0.1 + 0.15 * lie), rx=-70 * lie),
                        place((0.2 + 0.05 * splay, 0.06 + 0.3 * bump(u, 0.2, 0.7) + 0.1 * drop, 0.2 * lie), rx=-40 * lie)],
                       [(-0.5 - 0.1 * splay, lerp(0.95, 0.06, lie), -0.45 * lie - 0.2),
                        (0.5 + 0.1 * splay, lerp(0.95, 0.08, lie), -0.4 * lie - 0.1)])
    return _crash(rig, t, 0.1, fall)


def hit_moving(rig, t):
    """Struck by traffic: spun round in the air, thrown back and down on one side, the board cartwheeling
    away the other way."""
    def fall(u):
        spin = ease_out(u / 0.7)
        drop = _landing(u, 0.55, 0.05)
        board = board_at(yaw=300 * spin, roll=200 * spin, x=-0.9 * spin) @ place((0, 0.4 * bump(u, 0, 0.7), -0.6 * u))
        hips = (0.5 * spin, 0.16 + 0.5 * drop + 0.25 * bump(u, 0.0, 0.5), -1.0 * ease_out(u))
        curl = bump(u, 0.1, 0.6)
        return _thrown(rig, board, hips, (-20 * spin + 20 * curl, 52 + 160 * spin, 80 * spin),
                       (-10 * spin + 30 * curl, 40 + 170 * spin, 85 * spin), (0, 210 * spin, 60 * spin),
                       [place((-0.1 + 0.35 * spin, 0.05 + 0.3 * curl, -1.0 * u + 0.3)),
                        place((0.3 + 0.3 * spin, 0.2 * (1 - spin) + 0.25 * curl, -0.7 * u))],
                       [(-0.3 + 0.5 * spin, lerp(0.85, 0.1, spin) + 0.3 * curl, -1.3 * u),
                        (0.55 + 0.35 * spin, lerp(0.85, 0.3, spin), -0.6 * u)])
    return _crash(rig, t, 0.08, fall)


def hit_jump(rig, t):
    """Tripped by something low: the feet stop, the body dives on over it and lands on its front,
    sliding, arms out ahead; the board flips up behind."""
    def fall(u):
        over = bump(u, 0.0, 0.6) * 0.45
        dive = smooth(u / 0.55)
        slide = ease_out(u)
        board = board_at(pitch=-60 * bump(u, 0, 0.5), lift=0.25 * bump(u, 0, 0.5))
        hips = (0, lerp(0.5, 0.16, dive) + over, lerp(-0.02, 1.5, slide))
        kick = bump(u, 0.2, 0.8)
        return _thrown(rig, board, hips, (84 * dive, 30 * (1 - dive), 0), (88 * dive, 20 * (1 - dive), 0),
                       (40 * dive - 25 * smooth((u - 0.6) / 0.3), 0, 0),
                       [place((-0.12, 0.2 * over + 0.25 * kick + 0.04, hips[2] - 0.5 * dive + 0.17), rx=60 * dive),
                        place((0.12, 0.3 * over + 0.15 * kick + 0.04, hips[2] - 0.55 * dive - 0.1), rx=60 * dive)],
                       [(-0.32, lerp(0.9, 0.05, dive), hips[2] + lerp(0.3, 0.75, dive)),
                        (0.32, lerp(0.9, 0.05, dive), hips[2] + lerp(0.3, 0.72, dive))])
    return _crash(rig, t, 0.1, fall)


def hit_duck(rig, t):
    """A bar to the chest: the legs sweep on, the body folds back round the bar, lands sitting with a
    bump and tips flat; the board rolls on alone."""
    def fall(u):
        sweep = ease_out(u / 0.4)
        sit = smooth(u / 0.5)
        bounce = 0.05 * bump(u, 0.5, 0.7)
        lie = smooth((u - 0.6) / 0.4)
        board = board_at() @ place((0, 0, 2.2 * ease_out(u)))
        hips = (0, lerp(0.5, 0.13, sit) + bounce + 0.12 * bump(u, 0, 0.35), lerp(-0.02, -0.4, sit) + 0.25 * sweep)
        return _thrown(rig, board, hips, (-35 * sit - 45 * lie, 20 * (1 - sit), 0),
                       (-50 * sit - 40 * lie, 15 * (1 - sit), 0), (-35 * sit + 15 * lie, 0, -10 * lie),
                       [place((-0.14, 0.08 + 0.3 * bump(u, 0.0, 0.5), hips[2] + lerp(0.17, 0.55, sweep))),
                        place((0.14, 0.08 + 0.36 * bump(u, 0.0, 0.55) + 0.08 * (1 - lie), hips[2] + lerp(-0.19, 0.5, sweep)))],
                       [(-0.42, lerp(0.95, 0.05, sit), hips[2] - 0.3 * sit - 0.25 * lie),
                        (0.42, lerp(0.95, 0.05, sit), hips[2] - 0.25 * sit - 0.25 * lie)])
    return _crash(rig, t, 0.1, fall)


def mega_ramp_fly(rig, t):
    """Under the glider: both hands on the control bar, hanging a little from it, knees soft, a slow sway."""
    sway = sin(2 * pi * t)
    pose = Pose(rig, board_at(roll=2 * sway))
    pose.body(pose.stand(0.315, 0.02 * sway, 0.02), (12, 30, 3 * sway), (18, 10, 2 * sway), (-12, 4, -2 * sway))
    pose.feet_on_deck()
    for side in (LEFT, RIGHT):
        pose.hand_at(side, GLIDER_BAR + Vector((side[1] * GLIDER_GRIP, 0, 0)))
    return pose.deltas


def _grip(pose, side, reach=1.0):
    """A hand on the helicopter's handle, or `reach` of the way there from the riding pose."""
    grip = HANDLE + Vector((side[1] * 0.07, -PALM, 0))
    start = pose.deltas['Chest'] @ pose.rig.reach(side, ARMS_OUT[0 if side is LEFT else 1])
    pose.hand_at(side, start.lerp(grip, reach))


def _hanging_hips(pose, lean):
    """Hips as high as the arms need to hold the handle, but no higher than the legs reach the deck."""
    rig = pose.rig
    arm = (rig.rest['HandR'] - rig.rest['ArmR']).length * 0.97
    shoulder_over_hips = rig.rest['ArmR'].y - rig.rest['Hips'].y
    hang = HANDLE.y - PALM - arm - shoulder_over_hips * cos(lean)
    standing = pose.board.translation.y + rig.stand(0.335)       # the feet stand apart and the deck tips
    return min(hang, standing)


def chopper(rig, t):
    """The helicopter's rope comes down: a look up, a crouch to spring, a hop that lifts the board, and
    both hands on the handle as it arrives."""
    reach = smooth((t - 0.35) / 0.5)
    hop = smooth((t - 0.62) / 0.3)
    load = bump(t, 0.25, 0.7)
    pose = Pose(rig, board_at(lift=HANG_LIFT * hop))
    low = pose.stand(0.355 - 0.09 * load)
    hips_y = lerp(low.y, _hanging_hips(pose, 0.1), hop)
    pose.body((0, hips_y, -0.02), (8 + 10 * load - 4 * reach, 52 - 22 * reach, 0),
              (14 + 14 * load - 10 * reach, 32 - 22 * reach, 6), (-12 - 22 * smooth(t / 0.4), 20 - 16 * reach, 3))
    pose.feet_on_deck()
    for side in (LEFT, RIGHT):
        _grip(pose, side, reach)
    return pose.deltas


def chopper_idle(rig, t):
    """Towed by the helicopter: hanging from the handle, knees tucked to hold the board up, swinging."""
    swing = sin(2 * pi * t)
    pose = Pose(rig, board_at(lift=HANG_LIFT, roll=4 * swing, pitch=3 * cos(2 * pi * t)))
    pose.body((0.02 * swing, _hanging_hips(pose, 0.1), -0.02), (4, 30, 4 * swing), (2, 10, 3 * swing),
              (-28, 6, 3 * swing))
    pose.feet_on_deck()
    for side in (LEFT, RIGHT):
        _grip(pose, side)
    return pose.deltas


def _side(point, s):
    """A point of a pair that stands either side of the middle, on side `s`."""
    return Vector((s * abs(point.x), point.y, point.z))


SEAT = ROCKET_Y + ROCKET_RADIUS + 0.05


def _astride(pose, bounce=0.0, lean=0.0):
    """Sat on the rocket: knees gripping, feet on the pegs, hands on the bars, head down into the wind."""
    pose.body((0, SEAT + bounce, -0.05), (30 + lean, 0, 0), (40 + lean, 0, 0), (-20 - lean, 0, 0))
    for side in (LEFT, RIGHT):
        pose.foot_at(side, place(_side(ROCKET_PEG, side[1]), rx=-20))
        pose.hand_at(side, _side(ROCKET_GRIP, side[1]))


def death_rocket_start(rig, t):
    """A rocket rises under the board: a crouch, a hop off the deck onto it, a grab of the bars."""
    hop = smooth((t - 0.25) / 0.45)
    if hop <= 0:
        return riding(rig, board_at(), 0.1 * smooth(t / 0.25), head=(10, 20, 3)).deltas
    board = riding(rig, board_at(), 0.1 * (1 - hop))
    rocket = Pose(rig, board_at())
    _astride(rocket, 0.15 * bump(hop, 0.3, 1.0))
    deltas = rocket.deltas
    if hop < 1:
        for joint, delta in board.deltas.items():
            if joint != 'Board':
                deltas[joint] = between(delta, deltas[joint], hop)
    return deltas


def death_rocket_ride(rig, t):
    """Holding on at speed: a rattle of the whole body, head down, leaning into the wind in waves."""
    rattle = 0.012 * sin(8 * pi * t)
    pose = Pose(rig, board_at())
    _astride(pose, rattle, 6 + 5 * sin(2 * pi * t))
    return pose.deltas


def death_rocket_end(rig, t):
    """The rocket is spent: hands go up to the parachute, the legs dangle as it floats down."""
    up = smooth((t - 0.05) / 0.35)
    pose = Pose(rig, board_at())
    swing = 0.05 * sin(2 * pi * t)
    pose.body((swing, lerp(SEAT, SEAT + 0.08, up), -0.05), (lerp(30, 0, up), 0, 4 * swing),
              (lerp(40, 4, up), 0, 0), (lerp(-20, -30, up), 0, 0))
    for side in (LEFT, RIGHT):
        peg = _side(ROCKET_PEG, side[1])
        dangle = Vector((side[1] * 0.1, SEAT - 0.45, 0.05 * side[1] * sin(4 * pi * t)))
        pose.foot_at(side, place(peg.lerp(dangle, up), rx=-20 * (1 - up)))
        pose.hand_at(side, _side(ROCKET_GRIP, side[1]).lerp(_side(CHUTE_GRIP, side[1]), up))
    return pose.deltas


CLIPS = [
    ('SkateLoop2', 2.0, skate_loop2, True),
    ('MoveLeft', 0.45, lane(-1), False),
    ('MoveRight', 0.45, lane(1), False),
    ('Jetpack', 1.0, jetpack_trick, False),
    ('JumpDrop', 0.6, jump_drop, True),
    ('JumpLand', 0.35, jump_land, False),
    ('Stumble', 0.5, stumble, False),
    ('HitLarge', 1.3, hit_large, False),
    ('HitMoving', 1.3, hit_moving, False),
    ('HitJump', 1.2, hit_jump, False),
    ('HitDuck', 1.2, hit_duck, False),
    ('GrindStart', 0.3, grind_start, False),
    ('Grind', 1.0, grind, True),
    ('MegaRampFly', 1.6, mega_ramp_fly, True),
    ('Chopper', 1.2, chopper, False),
    ('Chopper_Idle', 1.2, chopper_idle, True),
    ('DeathRocketStart', 1.25, death_rocket_start, False),
    ('DeathRocketRide', 1.0, death_rocket_ride, True),
    ('DeathRocketEnd', 2.0, death_rocket_end, False),
]
