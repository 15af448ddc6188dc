"""The grind rails: a tube on posts or the steel edge of a concrete kerb, parametrised by its run.

A rail runs along z from `start` to `end`, each (x, height of the top); a lane-changing rail starts
on the obstacle's own lane (x = 0) and ends one lane over. Its colliders: a strip 0.6 wide along the
top on the grind layer, which the rider lands on, and a fin 0.02 wide under the centre line, which
crashes a rider who runs into its front and lines up one who grinds. The fin starts a little behind
the strip, so that a rider who steps or jumps up onto the strip there is on it before the forward
probe meets the fin.
"""
from dataclasses import dataclass
from mathutils import Vector

from kit import colliders
from kit.mesh import Mesh
from kit.palette import gloss, glow, mix, rgba

from . import parts

LENGTH = 16.0
LANE = 1.5
STRIP_WIDTH, STRIP_DEPTH = 0.6, 0.1
FIN_WIDTH, FIN_GAP = 0.02, 0.02
FIN_SETBACK = 0.7          # more than the rider's step between two probes at top speed
TUBE = 0.05
POST_SPACING = 2.6
RAIL, POST = 'FFC61A', '1F6BFF'
KERB, KERB_EDGE = 'B79AF2', 'D5DFF2'


@dataclass
class Run:
    start: tuple            # (x, top) at the near end
    end: tuple              # (x, top) at the far end
    kerb: bool = False

    def at(self, t):
        """The top of the centre line a fraction t along."""
        (x0, y0), (x1, y1) = self.start, self.end
        return Vector((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, -LENGTH / 2 + LENGTH * t))


def _posts(m, run):
    count = round(LENGTH / POST_SPACING)
    for i in range(count + 1):
        t = min(1.0, max(0.0, (FIN_SETBACK + i * (LENGTH - FIN_SETBACK - 0.3) / count) / LENGTH))
        p = run.at(t)
        parts.post(m, p.x, p.z, p.y - TUBE, 0.045, POST)
        m.box((p.x, 0.03, p.z), (0.2, 0.06, 0.2), gloss('2A1B52'), 0.02)


def _tube(m, run):
    steps = 8
    path = [run.at(i / steps) - Vector((0, TUBE, 0)) for i in range(steps + 1)]
    shine = lambda i, j: gloss(RAIL) if i != 3 else glow('FFF2B0', 0.9)
    m.tube(path, TUBE, None, 6, face_colour=shine)
    for end in (path[0], path[-1]):
        m.ball(end, TUBE * 1.15, gloss('F08A00'), 6, 3)


def _kerb(m, run):
    """A concrete kerb under the rail, its steel edge on top and hazard chevrons on its front."""
    half = 0.28
    near, far = run.at(0), run.at(1)
    along = (far - near)
    along.y = 0
    side = Vector((along.z, 0, -along.x)).normalized() * half
    edge = Vector((0, 0.06, 0))
    base = lambda p: Vector((p.x, 0, p.z))
    low = [base(near) - side, base(near) + side, base(far) + side, base(far) - side]
    high = [near - side - edge, near + side - edge, far + side - edge, far - side - edge]
    body = mix(KERB, 'cream', 0.25)
    for a, b in ((0, 1), (1, 2), (2, 3), (3, 0)):
        m.add([low[a], low[b], high[b], high[a]], [(0, 1, 2, 3)], body if a % 2 else rgba(KERB, 0.85),
              facing=((low[a] + low[b]) / 2 - (low[0] + low[2]) / 2))
    cap = [near - side - edge, near + side - edge, far + side - edge, far - side - edge]
    top = [p + edge for p in cap]
    m.add(top, [(0, 1, 2, 3)], gloss(KERB_EDGE), facing=(0, 1, 0))
    for a, b in ((0, 1), (1, 2), (2, 3), (3, 0)):
        m.add([cap[a], cap[b], top[b], top[a]], [(0, 1, 2, 3)], gloss('8C96B8'),
              facing=((cap[a] + cap[b]) / 2 - (cap[0] + cap[2]) / 2))
    with m.unshaded(), m.at((near.x, 0, near.z - parts.LIFT)):
        height = near.y - 0.08
        for i in range(max(1, int(height / 0.18))):
            m.poly(parts.chevron(0.3, 0.08, 90, 0, 0.1 + i * 0.18), 0.0, glow(parts.HAZARD[0], 0.9))


def rail(run):
    m = Mesh()
    if run.kerb:
        _kerb(m, run)
    else:
        _posts(m, run)
        _tube(m, run)
    near, far = run.at(0), run.at(1)
    colliders.rail_strip('Rail', near, far, STRIP_WIDTH, STRIP_DEPTH, tag='Grind')
    colliders.fin('Guide', run.at(FIN_SETBACK / LENGTH), far, FIN_WIDTH, FIN_GAP)
    colliders.describe(animation='HIT_JUMP', hit_sound='HIT_SIGN')
    parts.finish(m)


def runs(low, high, kerb=False):
    """The family of runs between two heights: level, up, down, high, and the two lane changes."""
    return {
        '': Run((0, low), (0, low), kerb),
        'Up': Run((0, low), (0, high), kerb),
        'Down': Run((0, high), (0, low), kerb),
        'High': Run((0, high), (0, high), kerb),
        'LeftToRight': Run((0, low), (LANE, low), kerb),
        'RightToLeft': Run((0, low), (-LANE, low), kerb),
        'LeftToRightHigh': Run((0, high), (LANE, high), kerb),
        'RightToLeftHigh': Run((0, high), (-LANE, high), kerb),
    }
