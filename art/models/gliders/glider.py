"""The hang glider that every glider model is: a delta wing over the rider, coloured and printed its own way.

It faces +z like the rider and shares its origin; the control bar is where the rider's "MegaRampFly" puts
the hands. "Open" pulls the folded wings in tighter, then snaps them out past spread and lets them
settle; "Fly" loops a slow flex of the sail and a sway about the bar; "Close"
flares once and folds the wings up along the keel as the glider shrinks away, so that it is gone by the
time the game hides it.

Prints are drawn in the sail's plan, (x, z) seen from above in the keel's frame, and laid on both faces
of whichever wing they fall on.
"""
from dataclasses import dataclass
from math import pi, sin

import bpy
from mathutils import Matrix, Vector

from kit.bake import Occlusion
from kit.export import to_object
from kit.flat import clip, triangles
from kit.mesh import Mesh
from kit.palette import gloss, rgba
from kit.rig import Clip, Joint, key_clips, make_armature
from kit.space import place

from models.rider.holds import GLIDER_BAR, GLIDER_GRIP

KEEL = Vector((0, 1.62, 0.1))       # the wing's spine, low enough over the head for the camera to see the sail
NOSE, SPAN, SWEEP, TAIL = 1.2, 1.9, 1.3, 0.55
DROOP, RISE = -0.3, 0.05            # the tips' and the keel end's height over the nose
TILT = -15                          # nose up, so that the chase camera looks onto the sail, not along it
FAN = 8                             # stripes of a wing, from the nose to its trailing edge
UPPER = 0.8                         # the upper face is shaded a little darker
LIFT = 0.004                        # prints stand off the sail
LAYER = 0.002
SWEPT, ROLLED = 50, 35              # degrees a packed wing is swept back along the keel and rolled up
SQUEEZE, OVERSHOOT = 0.15, 0.15     # the anticipation before the wings open, and how far past spread they go
SWAY = 2.0                          # degrees the glider sways about the bar in flight


@dataclass
class Glider:
    name: str
    fan: tuple = ('FF3D7A', 'FFD83A', '12BFB8', 'FFFDF6')   # stripe colours, repeated from the tip inwards
    edge: str = '2A1B52'             # leading edges and keel
    frame: str = 'D5DFF2'            # control bar and its struts
    prints: tuple = ()               # (outline in plan, colour, layer)
    parts: tuple = ()                # each part(mesh) adds a shaped piece in the keel's tilted frame

    def build(self):
        m = Mesh()
        for name, s in (('WingL', -1), ('WingR', 1)):
            with m.skinned(name), m.at(KEEL, rx=TILT):
                _sail(m, s, self.fan)
                m.tube([_nose(), _tip(s)], 0.025, gloss(self.edge), 4)
                with m.unshaded():
                    for outline, colour, layer in self.prints:
                        _print(m, s, outline, colour, layer)
        with m.skinned('Glider'):
            _frame(m, self.edge, self.frame)
            with m.at(KEEL, rx=TILT):
                for add in self.parts:
                    add(m)
        glider = to_object(m, 'Glider', Occlusion(0.2, 0.4, ground=False), rim=0.4)
        arm = make_armature('GliderRig', joints(), [glider])
        key_clips(arm, joints(), CLIPS, bpy.context.scene.render.fps, scale=True)


def _nose():
    return Vector((0, 0, NOSE))


def _tip(s):
    return Vector((s * SPAN, DROOP, NOSE - SWEEP))


def _tail():
    return Vector((0, RISE, NOSE - SWEEP - TAIL))


def wing_plan(s):
    """The wing's outline in plan: nose, tip, keel end."""
    return [(p.x, p.z) for p in (_nose(), _tip(s), _tail())]


def _height(s, x, z):
    """The height of wing `s`'s plane over the plan point (x, z)."""
    a, b, c = _nose(), _tip(s), _tail()
    n = (b - a).cross(c - a)
    return a.y - (n.x * (x - a.x) + n.z * (z - a.z)) / n.y


def _sail(m, s, colours):
    nose, tip, tail = _nose(), _tip(s), _tail()
    for i in range(FAN):
        a, b = tip.lerp(tail, i / FAN), tip.lerp(tail, (i + 1) / FAN)
        colour = colours[i % len(colours)]
        m.add([nose, a, b], [(0, 1, 2)], _finish(colour), facing=(0, -1, 0))
        m.add([nose, a, b], [(0, 1, 2)], _finish(colour, UPPER), facing=(0, 1, 0))


def _print(m, s, outline, colour, layer):
    shape = clip(outline, wing_plan(s))
    if not shape:
        return
    lift = LIFT + LAYER * layer
    for side, shade in ((-1, 1.0), (1, UPPER)):
        points, faces = [], []
        for tri in triangles(shape):
            first = len(points)
            points += [Vector((x, _height(s, x, z) + side * lift, z)) for x, z in tri]
            faces.append((first, first + 1, first + 2))
        m.add(points, faces, _finish(colour, shade), facing=(0, side, 0))


def _finish(colour, shade=1.0):
    """Sails are glossy; a colour given with its own finish keeps it."""
    return gloss(colour, shade) if isinstance(colour, str) else rgba(colour, shade)


def _frame(m, edge, frame):
    with m.at(KEEL, rx=TILT):
        m.tube([_nose(), _tail()], 0.03, gloss(edge), 4)
    bar = [GLIDER_BAR + Vector((s * (GLIDER_GRIP + 0.14), 0, 0)) for s in (-1, 1)]
    m.tube(bar, 0.022, gloss(frame), 5)
    for end in bar:
        m.tube([end, KEEL + Vector((0, 0, 0.1))], 0.016, gloss(frame), 4)


def joints():
    return [Joint('Glider', None, KEEL), Joint('WingL', 'Glider', KEEL), Joint('WingR', 'Glider', KEEL)]


def _pose(fold, size=1.0, sway=0.0, lift=0.0, flex=0.0):
    """Each wing folded by `fold` (0 spread, 1 packed: swept back about the nose along the keel and rolled
    up), the whole shrunk to `size` about the keel, swayed by `sway` degrees about the bar and raised by
    `lift`; `flex` rolls the tips up by that many degrees."""
    size = max(size, 1e-3)
    bar = Matrix.Translation(GLIDER_BAR) @ place(rz=sway) @ Matrix.Translation(-GLIDER_BAR)
    whole = (Matrix.Translation((0, lift, 0)) @ bar @ Matrix.Translation(KEEL)
             @ Matrix.Diagonal((size, size, size, 1)) @ Matrix.Translation(-KEEL))
    nose = KEEL + place(rx=TILT).to_3x3() @ _nose()

    def wing(s):
        sweep = Matrix.Translation(nose) @ place(ry=s * SWEPT * fold) @ Matrix.Translation(-nose)
        roll = Matrix.Translation(KEEL) @ place(rz=s * (ROLLED * fold + flex)) @ Matrix.Translation(-KEEL)
        return whole @ sweep @ roll
    return {'Glider': whole, 'WingL': wing(-1), 'WingR': wing(1)}


def _ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def open_(t):
    """Out of its pack: the wings squeeze in tighter as it grows, then snap open past spread and settle."""
    if t < 0.3:
        fold = 1 + SQUEEZE * _ease(t / 0.3)
    elif t < 0.72:
        fold = 1 + SQUEEZE - (1 + SQUEEZE + OVERSHOOT) * _ease((t - 0.3) / 0.42) ** 0.7
    else:
        fold = -OVERSHOOT * (1 - _ease((t - 0.72) / 0.28))
    return _pose(fold, _ease(t / 0.3), lift=-0.05 * sin(pi * min(1.0, t / 0.3)))


def fly(t):
    return _pose(0.0, sway=SWAY * sin(2 * pi * t), flex=3 * sin(2 * pi * t))


def close(t):
    """A last flare, then the wings sweep back and roll up along the keel as the pack shrinks away."""
    fold = -OVERSHOOT * 0.6 * sin(pi * min(1.0, t / 0.2)) + (1 + SQUEEZE) * _ease((t - 0.1) / 0.55)
    return _pose(fold, 1 - _ease((t - 0.5) / 0.5))


CLIPS = [
    Clip('Open', 0.4, open_, loop=False),
    Clip('Fly', 1.6, fly),
    Clip('Close', 0.4, close, loop=False),
]
