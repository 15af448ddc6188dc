"""Skateboards/GraffitiBoard: a kicked deck sprayed over, on green wheels.

It has one joint that plays the riders' clips, so the deck stays under their feet.
"""
import bpy
from mathutils import Vector

from kit.bake import Occlusion
from kit.export import to_object
from kit.mesh import Mesh
from kit.outline import bolt, star
from kit.palette import gloss
from kit.rig import Joint, key_clips, make_armature

from models.rider.clips import CLIPS
from models.rider.skeleton import DECK_TOP

STATIONS = [-0.45, -0.435, -0.392, -0.315, -0.24, 0.0, 0.24, 0.315, 0.392, 0.435, 0.45]     # along the deck
WIDTHS = [0.03, 0.072, 0.113, 0.132, 0.134, 0.13, 0.134, 0.132, 0.113, 0.072, 0.03]
SECTION = [(1, -0.015), (0.86, 0), (0.22, 0), (-0.22, 0), (-0.86, 0), (-1, -0.015), (-0.85, -0.032), (0.85, -0.032)]
SPRAY = ['FFD83A', '3A2A78', '14CFC4', '3A2A78', 'FFD83A', 'orange', 'orange', 'orange']   # per strip of the section
TRUCKS = (-0.25, 0.25)
WHEEL_Y, WHEEL_X, AXLE = -0.088, 0.115, 0.014


def kick(z):
    """Nose and tail rise past the trucks."""
    return max(0.0, abs(z) - 0.26) ** 1.5 * 0.75


def deck(m):
    end = lambda z: [(0, kick(z) - 0.015, z * 1.01)] * len(SECTION)
    rows = [[(x * w, kick(z) + y, z) for x, y in SECTION] for z, w in zip(STATIONS, WIDTHS)]
    m.rings([end(STATIONS[0])] + rows + [end(STATIONS[-1])], None, face_colour=lambda i, j: SPRAY[i])


def graffiti(m):
    """Tags sprayed on the underside, seen when the board flies."""
    with m.unshaded(), m.at((0, -0.034, 0), rx=-90):
        m.poly(star(0.07, 0, 0.16), 0.0, 'pink')
        m.poly(bolt(0.08, 0, -0.02), 0.0, 'FFE23A')
        m.poly(star(0.05, 0.02, -0.2), 0.0, '14CFC4')


def truck(m, z):
    m.box((0, -0.053, z), (0.057, 0.048, 0.057), gloss('steel'))
    m.tube([(-0.105, WHEEL_Y, z), (0.105, WHEEL_Y, z)], AXLE, gloss('steel'), 5)
    hub = lambda i, j: 'white' if j == 5 else gloss('9CF53C')
    profile = [(0, -0.029), (0.04, -0.029), (0.05, -0.014), (0.05, 0.014), (0.04, 0.029), (0.019, 0.029), (0, 0.023)]
    for s in (-1, 1):
        m.lathe((s * WHEEL_X, WHEEL_Y, z), profile, 8, None, face_colour=hub, rz=-90 * s)


def build():
    m = Mesh()
    with m.skinned('Board'), m.at((0, DECK_TOP, 0)):
        deck(m)
        graffiti(m)
        for z in TRUCKS:
            truck(m, z)
    board, weights = to_object(m, 'GraffitiBoard', Occlusion(0.12, 0.6, ground=False), rim=0.4)
    joints = [Joint('Board', None, Vector((0, DECK_TOP, 0)))]
    rig = make_armature('BoardRig', joints, [(board, weights)])
    key_clips(rig, joints, CLIPS, bpy.context.scene.render.fps)
