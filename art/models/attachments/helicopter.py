"""Powerups/Helicopter: the boost helicopter that tows the rider on a rope.

The game puts its origin on the rider, so the body flies high and ahead, where the chase camera sees
it, and the rope runs back down to the handle in the rider's hands. "Chopper" brings it swooping in
and drops the handle; "Chopper_Idle" loops the rotors and a slow sway. The rope is skinned between the
body and the handle, so it stretches as the handle moves.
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

from models.rider.holds import HANDLE

from .rigged import rig

BODY = Vector((0.0, 3.4, 5.5))      # where it hovers over the towed rider
ARRIVE = Vector((0.0, 7.0, 14.0))   # where "Chopper" brings it in from
BELLY = Vector((0.0, -0.45, -0.2))  # the rope's top, from the body's centre
COLOUR, TRIM = 'FF3D7A', 'FFFDF6'
TURNS = 3                           # rotor turns in a loop of the idle


def _body(m):
    m.ball((0, 0, 0), (0.62, 0.55, 0.95), gloss(COLOUR), 12, 6)
    m.ball((0, 0.05, 0.45), (0.5, 0.4, 0.5), gloss('9BE6FF'), 10, 5)
    m.tube([(0, 0.05, -0.7), (0, 0.2, -1.9), (0, 0.3, -2.5)], [0.22, 0.12, 0.08], gloss(COLOUR), 6)
    m.box((0, 0.55, -2.45), (0.06, 0.5, 0.3), gloss(TRIM), 0.02)
    for s in (-1, 1):
        m.tube([(s * 0.45, -0.5, 0.55), (s * 0.5, -0.62, 0.4), (s * 0.5, -0.62, -0.6)], 0.04, gloss('D5DFF2'), 4)
        m.tube([(s * 0.4, -0.3, 0.2), (s * 0.5, -0.62, 0.2)], 0.03, gloss('D5DFF2'), 4)
        with m.unshaded(), m.at((s * 0.63, 0.0, -0.1), ry=-90 * s):
            m.poly(bolt(0.2), 0.0, glow('FFD83A'))
    m.lathe((0, 0.5, 0), [(0.12, 0), (0.08, 0.18), (0, 0.2)], 6, rgba('2A1B52'))
    m.ball((0, -0.02, -0.96), 0.1, glow('FF2A1A'), 6, 3)


def _rotor(m, length, width, blades=2):
    for k in range(blades):
        with m.at((0, 0, 0), ry=180 * k / blades):
            m.box((0, 0, length / 2), (width, 0.03, length), gloss('2A1B52'), 0.01)


def _rope(m):
    """From the belly to the handle, in the body's rest place: skinned by the height along it."""
    top, bottom = BODY + BELLY, HANDLE + Vector((0, 0.08, 0))
    path = [top.lerp(bottom, i / 6) for i in range(7)]
    m.tube(path, 0.018, 'FFD83A', 4)


def _handle(m):
    m.tube([HANDLE + Vector((-0.16, 0, 0)), HANDLE + Vector((0.16, 0, 0))], 0.03, gloss('2A1B52'), 6)
    m.tube([HANDLE + Vector((-0.16, 0, 0)), HANDLE + Vector((0, 0.1, 0)), HANDLE + Vector((0.16, 0, 0))], 0.014,
           'FFD83A', 3)


def joints():
    return [Joint('Heli', None, BODY), Joint('Rotor', 'Heli', BODY + Vector((0, 0.7, 0))),
            Joint('TailRotor', 'Heli', BODY + Vector((0.06, 0.55, -2.45))),
            Joint('Handle', 'Heli', HANDLE)]


def _rope_weights(point):
    """Top of the rope with the body, bottom with the handle."""
    top, bottom = (BODY + BELLY).y, HANDLE.y + 0.08
    t = max(0.0, min(1.0, (top - point[1]) / (top - bottom)))
    return {'Heli': 1 - t, 'Handle': t}


def _pose(body_at, sway, spin, handle_at):
    rotor = BODY + Vector((0, 0.7, 0))
    tail = BODY + Vector((0.06, 0.55, -2.45))
    body = Matrix.Translation(body_at - BODY) @ _about(BODY, place(rz=sway, rx=-6))
    spin_rotor = _about(rotor, place(ry=spin))
    spin_tail = _about(tail, place(rx=spin * 2))
    return {'Heli': body, 'Rotor': body @ spin_rotor, 'TailRotor': body @ spin_tail,
            'Handle': Matrix.Translation(handle_at - HANDLE)}


def _about(point, turn):
    return Matrix.Translation(point) @ turn @ Matrix.Translation(-point)


def chopper(t):
    """Swoops in from high ahead and lets the handle down into the rider's hands."""
    arrive = 1 - (1 - min(1.0, t / 0.8)) ** 3
    body = ARRIVE.lerp(BODY, arrive)
    drop = max(0.0, min(1.0, (t - 0.3) / 0.6))
    handle = (body + BELLY).lerp(HANDLE, 1 - (1 - drop) ** 2)
    return _pose(body, 8 * (1 - arrive), 360 * TURNS * t / 1.2 * 1.5, handle)


def chopper_idle(t):
    bob = Vector((0.15 * sin(2 * pi * t), 0.08 * sin(4 * pi * t), 0))
    return _pose(BODY + bob, 4 * sin(2 * pi * t), 360 * TURNS * t, HANDLE)


CLIPS = [Clip('Chopper', 1.2, chopper, loop=False), Clip('Chopper_Idle', 1.2, chopper_idle)]


def build():
    m = Mesh()
    with m.skinned('Heli'), m.at(BODY):
        _body(m)
    with m.skinned('Rotor'), m.at(BODY + Vector((0, 0.7, 0))):
        _rotor(m, 1.6, 0.14, 4)
    with m.skinned('TailRotor'), m.at(BODY + Vector((0.06, 0.55, -2.45)), rz=90):
        _rotor(m, 0.4, 0.06)
    with m.skinned(_rope_weights):
        _rope(m)
    with m.skinned('Handle'):
        _handle(m)
    parts = [to_object(m, 'Helicopter', Occlusion(0.3, 0.6, ground=False), rim=0.5)]
    rig('HelicopterRig', joints(), parts, CLIPS)
