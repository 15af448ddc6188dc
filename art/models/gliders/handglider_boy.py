"""Gliders/Handglider_Boy: the first glider, a striped delta wing over the rider.

It faces +z like the rider and shares its origin; the control bar is where the rider's "MegaRampFly"
puts the hands. "Open" unfolds the two wing halves from the keel, "Fly" loops a slow flex of the
sail, "Close" folds them away again.
"""
from math import pi, sin

from mathutils import Matrix, Vector

from kit.bake import Occlusion
from kit.export import to_object
from kit.mesh import Mesh
from kit.palette import gloss
from kit.rig import Clip, Joint
from kit.space import place

from models.attachments.rigged import rig
from models.rider.holds import GLIDER_BAR, GLIDER_GRIP

KEEL = Vector((0, 1.62, 0.1))       # the wing's spine, low enough over the head for the camera to see the sail
NOSE, SPAN, SWEEP = 1.2, 1.9, 1.3
TILT = -15                          # nose up, so that the chase camera looks onto the sail, not along it
STRIPES = ('FF3D7A', 'FFD83A', '12BFB8', 'FFFDF6')


def _wing(m, s):
    """One half of the sail as a fan of stripes from the nose back to the tip and the keel's end."""
    nose = Vector((0, 0, NOSE))
    tip = Vector((s * SPAN, -0.3, NOSE - SWEEP))
    tail = Vector((0, 0.05, NOSE - SWEEP - 0.55))
    count = len(STRIPES) * 2
    for i in range(count):
        a, b = tip.lerp(tail, i / count), tip.lerp(tail, (i + 1) / count)
        m.add([nose, a, b], [(0, 1, 2)], gloss(STRIPES[i % len(STRIPES)]), facing=(0, -1, 0))
        m.add([nose, a, b], [(0, 1, 2)], gloss(STRIPES[i % len(STRIPES)], 0.8), facing=(0, 1, 0))
    m.tube([nose, tip], 0.025, gloss('2A1B52'), 4)


def _frame(m):
    with m.at(KEEL, rx=TILT):
        m.tube([(0, 0, NOSE), (0, 0.05, NOSE - SWEEP - 0.55)], 0.03, gloss('2A1B52'), 4)
    bar = [GLIDER_BAR + Vector((s * (GLIDER_GRIP + 0.14), 0, 0)) for s in (-1, 1)]
    m.tube(bar, 0.022, gloss('D5DFF2'), 5)
    for end in bar:
        m.tube([end, KEEL + Vector((0, 0, 0.1))], 0.016, gloss('D5DFF2'), 4)


def joints():
    return [Joint('Glider', None, KEEL), Joint('WingL', 'Glider', KEEL), Joint('WingR', 'Glider', KEEL)]


def _pose(open_, flex=0.0):
    """`open_` from 0 (folded up along the keel and shrunk away) to 1 (spread)."""
    size = max(open_, 1e-3)
    whole = Matrix.Translation(KEEL) @ Matrix.Diagonal((size, size, size, 1)) @ Matrix.Translation(-KEEL)
    fold = (1 - open_) * 80
    wing = lambda s: whole @ Matrix.Translation(KEEL) @ place(rz=s * (fold + flex)) @ Matrix.Translation(-KEEL)
    return {'Glider': whole, 'WingL': wing(-1), 'WingR': wing(1)}


CLIPS = [
    Clip('Open', 0.4, lambda t: _pose(1 - (1 - t) ** 3 + 0.08 * sin(pi * t)), loop=False),
    Clip('Fly', 1.6, lambda t: _pose(1.0, 3 * sin(2 * pi * t))),
    Clip('Close', 0.4, lambda t: _pose((1 - t) ** 2), loop=False),
]


def build():
    m = Mesh()
    for name, s in (('WingL', -1), ('WingR', 1)):
        with m.skinned(name), m.at(KEEL, rx=TILT):
            _wing(m, s)
    with m.skinned('Glider'):
        _frame(m)
    rig('GliderRig', joints(), [to_object(m, 'Glider', Occlusion(0.2, 0.4, ground=False), rim=0.4)], CLIPS)
