"""Powerups/Helmet, Powerups/MagnetHelmet and Powerups/Jetpack: what the rider wears.

Each is modelled in the frame of the joint that carries it (the helmets the rider's "Head", the
jetpack its "Chest"), so it sits right when made a child of that joint with no turn and no offset.
The jetpack marks its nozzles with the empty nodes "LeftFlame" and "RightFlame" for the flames.
"""
import bpy
from mathutils import Matrix, Vector

from kit.bake import Occlusion
from kit.export import to_object
from kit.family import build_family
from kit.mesh import Mesh
from kit.outline import bolt
from kit.palette import gloss, glow, rgba
from kit.space import to_blender

from models.rider.skeleton import CHEST_Y, HEAD_CENTRE, NECK_Y

HEAD = Vector((0, NECK_Y, 0))           # the head joint, which the helmet's frame starts from
CHEST = Vector((0, CHEST_Y, 0))
DOME = [(0.3, 0.0), (0.31, 0.05), (0.3, 0.12), (0.26, 0.2), (0.18, 0.26), (0.0, 0.29)]
OCCLUSION = Occlusion(0.08, 0.5, ground=False)


def _shell(m, colour, stripe):
    """A skate helmet over the cap: a dome from the brow up, a stripe over the top, a visor."""
    centre = HEAD_CENTRE - HEAD + Vector((0, 0.05, -0.03))
    band = lambda i, j: gloss(stripe) if i in (0, 1, 13) else gloss(colour)
    m.lathe(centre, [(r, y) for r, y in DOME], 14, None, face_colour=band, scale=(0.92, 1, 1.02))
    m.lathe(centre, [(0.3, -0.02), (0.31, 0.02)], 14, rgba('2A1B52'), scale=(0.92, 1, 1.02))
    m.ball(centre + Vector((0, 0.03, 0.28)), (0.2, 0.03, 0.08), gloss('2A1B52'), 8, 3, rx=20)
    with m.unshaded(), m.at(centre + Vector((0, 0.2, -0.25)), rx=-40, ry=180):
        m.poly(bolt(0.06), 0.0, glow('FFD83A'))


def helmet():
    m = Mesh()
    _shell(m, 'F5302E', 'FFFDF6')
    to_object(m, 'Helmet', OCCLUSION, rim=0.6, outline=True)


def magnet_helmet():
    """The helmet with a horseshoe magnet standing on top of it."""
    m = Mesh()
    _shell(m, 'FFFDF6', 'F5302E')
    top = HEAD_CENTRE - HEAD + Vector((0, 0.34, -0.03))
    arc = [top + Vector((0.14 * c, 0.14 * s + 0.04, 0)) for c, s in
           ((1, 0), (0.92, 0.38), (0.7, 0.7), (0.38, 0.92), (0, 1), (-0.38, 0.92), (-0.7, 0.7), (-0.92, 0.38), (-1, 0))]
    m.tube(arc, 0.045, gloss('F5302E'), 6)
    for end in (arc[0], arc[-1]):
        m.lathe(end - Vector((0, 0.06, 0)), [(0.047, 0), (0.047, 0.07)], 6, gloss('D5DFF2'))
    to_object(m, 'MagnetHelmet', OCCLUSION, rim=0.6, outline=True)


def _empty(name, at):
    obj = bpy.data.objects.new(name, None)
    obj.matrix_world = to_blender(Matrix.Translation(at))
    bpy.context.collection.objects.link(obj)


def jetpack():
    """Two tanks on a back plate, worn over the hoodie."""
    m = Mesh()
    back = Vector((0, 0.1, -0.2))
    m.box(back + Vector((0, 0, 0.04)), (0.26, 0.3, 0.05), gloss('2A1B52'), 0.02)
    nozzles = []
    for s in (-1, 1):
        x = s * 0.09
        m.lathe(back + Vector((x, -0.16, -0.03)), [(0.05, 0), (0.075, 0.04), (0.075, 0.3), (0.04, 0.36), (0, 0.37)],
                8, gloss('1F6BFF'))
        m.lathe(back + Vector((x, -0.22, -0.03)), [(0.03, 0), (0.05, 0.07)], 6, gloss('D5DFF2'))
        with m.unshaded():
            m.lathe(back + Vector((x, 0.02, -0.031)), [(0.077, 0), (0.077, 0.04)], 8, glow('FFD83A'))
        nozzles.append(back + Vector((x, -0.22, -0.03)))
    to_object(m, 'Jetpack', OCCLUSION, rim=0.6)
    _empty('LeftFlame', nozzles[0])
    _empty('RightFlame', nozzles[1])


def build():
    build_family({'Helmet': helmet, 'MagnetHelmet': magnet_helmet, 'Jetpack': jetpack}, 'Helmet')
