"""Powerups/DeathRocket: the rocket the rider rides after a crash, and the parachute that ends the ride.

Its first node, "Rocket", is the rocket with its flame: the game hides it when the ride ends, and
"DeathRocketEnd" opens "Parachute" over the rider instead. The origin is the rider's, the seat and
handlebars are where the rider's clips put the hands, the foot rests under every rider's soles.
"""
from math import pi, sin

from mathutils import Matrix, Vector

from kit.bake import Occlusion
from kit.export import to_object
from kit.mesh import Mesh
from kit.outline import bolt
from kit.palette import gloss, glow, rgba
from kit.rig import Clip, Joint
from kit.space import place

from models.rider.holds import CHUTE_GRIP, ROCKET_GRIP, ROCKET_RADIUS, ROCKET_Y

from .death_rocket_rests import rail
from .rigged import rig

LENGTH = 1.7
NOSE, TAIL = LENGTH * 0.45, -LENGTH * 0.55
FLAME_AT = Vector((0, ROCKET_Y, TAIL - 0.05))
CANOPY = Vector((0, 2.25, 0.1))
PANELS = ('F5302E', 'FFFDF6', 'FFC61A', 'FFFDF6')
REST_RADIUS = 0.02


def _rocket(m):
    r = ROCKET_RADIUS
    profile = [(0, TAIL), (r * 0.8, TAIL), (r, TAIL + 0.1), (r, NOSE - 0.45), (r * 0.75, NOSE - 0.2),
               (r * 0.35, NOSE - 0.05), (0, NOSE)]
    bands = lambda i, j: gloss('F5302E') if j >= 4 else gloss('FFFDF6') if j != 2 else gloss('D5DFF2')
    m.lathe((0, ROCKET_Y, 0), [(a, b) for a, b in profile], 12, None, face_colour=bands, rx=90)
    for k in range(4):
        with m.at((0, ROCKET_Y, TAIL + 0.2), rz=45 + 90 * k):
            m.poly([(0, r * 0.8), (0, r + 0.2), (-0.02, r + 0.2), (-0.02, r)], 0.0, gloss('F5302E'), 0.3)
    for s in (-1, 1):
        grip = Vector((s * ROCKET_GRIP.x, ROCKET_GRIP.y, ROCKET_GRIP.z))
        m.tube([Vector((0, ROCKET_Y + r, ROCKET_GRIP.z)), grip], 0.02, gloss('2A1B52'), 4)
        m.ball(grip, 0.035, rgba('2A1B52'), 6, 3)
        _foot_rest(m, 'FootL' if s < 0 else 'FootR')
        with m.unshaded(), m.at((s * (r + 0.004), ROCKET_Y, 0.1), ry=-90 * s):
            m.poly(bolt(0.09), 0.0, glow('FFD83A'))
    m.box((0, ROCKET_Y + r + 0.03, -0.02), (0.22, 0.06, 0.42), rgba('2A1B52'), 0.03)


def _foot_rest(m, foot):
    """A rail under that foot of every rider, held off the hull by two struts."""
    back, front = rail(foot, REST_RADIUS)
    way = (front - back).normalized()
    m.tube([back - way * 0.008, back, front, front + way * 0.008], [0.0, REST_RADIUS, REST_RADIUS, 0.0],
           gloss('D5DFF2'), 6)
    for end in (back.lerp(front, 0.15), back.lerp(front, 0.85)):
        m.tube([Vector((end.x * 0.4, ROCKET_Y - 0.06, end.z)), end], 0.014, gloss('2A1B52'), 4)


def _flame(m):
    with m.at(FLAME_AT, rx=-90):
        m.lathe((0, 0, 0), [(0.12, 0), (0.14, 0.1), (0.08, 0.35), (0, 0.6)], 8, glow('FF9A1A'))
        m.lathe((0, 0.02, 0), [(0.07, 0), (0.07, 0.1), (0, 0.3)], 6, glow('FFF2B0'))


def _parachute(m):
    rows = [(1.15, 0.0), (1.1, 0.18), (0.9, 0.36), (0.55, 0.5), (0.0, 0.56)]
    m.lathe(CANOPY, rows, 12, None, face_colour=lambda i, j: gloss(PANELS[i % 4]), scale=(1, 1, 0.85))
    for s in (-1, 1):
        grip = Vector((s * CHUTE_GRIP.x, CHUTE_GRIP.y, CHUTE_GRIP.z))
        for dz in (-0.8, 0.8):
            m.tube([grip, CANOPY + Vector((s * 1.0, 0.02, dz * 0.85))], 0.008, 'FFFDF6', 3)
        m.tube([grip, CANOPY + Vector((s * 1.12, 0.02, 0))], 0.008, 'FFFDF6', 3)


def joints():
    return [Joint('Rocket', None, Vector((0, ROCKET_Y, 0))), Joint('Flame', 'Rocket', FLAME_AT),
            Joint('Chute', None, Vector((0, CHUTE_GRIP.y, 0)))]


def _scaled(point, amount, lift=Vector((0, 0, 0))):
    return Matrix.Translation(point + lift) @ Matrix.Diagonal((amount, amount, amount, 1)) @ Matrix.Translation(-point)


def _pose(rocket=1.0, rise=0.0, shake=0.0, flame=1.0, chute=0.0):
    base = Vector((0, ROCKET_Y, 0))
    body = _scaled(base, max(rocket, 1e-3), Vector((0, rise, 0))) @ \
        Matrix.Translation(base) @ place(rz=shake, rx=shake * 0.5) @ Matrix.Translation(-base)
    fire = body @ _scaled(FLAME_AT, max(flame, 1e-3))
    grip = Vector((0, CHUTE_GRIP.y, 0))
    return {'Rocket': body, 'Flame': fire, 'Chute': _scaled(grip, max(chute, 1e-3))}


def start(t):
    """Up out of the road under the rider, a cough of flame, then full thrust for the launch."""
    grow = 1 - (1 - min(1.0, t / 0.35)) ** 3
    return _pose(grow, -0.3 * (1 - grow), 3 * sin(12 * pi * t) * min(1.0, t * 3), max(0.0, (t - 0.4) / 0.6))


def ride(t):
    return _pose(shake=1.5 * sin(8 * pi * t), flame=0.9 + 0.15 * sin(6 * pi * t))


def end(t):
    """The parachute bursts open over the rider and settles."""
    pop = min(1.0, t / 0.25)
    settle = 1 + 0.12 * sin(pi * min(1.0, (t - 0.25) / 0.3)) if t > 0.25 else pop
    return _pose(flame=max(0.0, 1 - t * 5), chute=settle)


CLIPS = [Clip('DeathRocketStart', 1.25, start, loop=False), Clip('DeathRocketRide', 1.0, ride),
         Clip('DeathRocketEnd', 2.0, end, loop=False)]


def build():
    rocket = Mesh()
    with rocket.skinned('Rocket'):
        _rocket(rocket)
    with rocket.skinned('Flame'):
        _flame(rocket)
    chute = Mesh()
    with chute.skinned('Chute'):
        _parachute(chute)
    shade = Occlusion(0.15, 0.5, ground=False)
    parts = [to_object(rocket, 'Rocket', shade, rim=0.5), to_object(chute, 'Parachute', shade, rim=0.3)]
    rig('DeathRocketRig', joints(), parts, CLIPS, top_level=True, scale=True)    # it grows, and so does the chute
