"""Colliders as the rider's probes read them: the layers, and the shapes that obstacles are made of.

Every collider is an undrawn node straight under the model's root. What the root itself carries (its
tag, and the crash clip and hit sound that the obstacle asks for) goes in the scene's extras, since
the root is made by the loader, not by the file.
"""
import bpy
from mathutils import Vector

from .export import collider_box, to_object
from .mesh import Mesh

OBSTACLE = 0      # the forward probe's point test and rays: a crash
BREAKABLE = 13    # seen by no ray
ROAD = 14
DUCK = 15         # crashes a rider who is not sliding
SPRING = 16
RAMP = 17         # ground, never a crash
GRIND = 18        # ground, never a crash
GUIDE = 19        # the rail's fin: a crash from the front, the grind alignment from the side


def box(name, low, high, layer, **extras):
    """An undrawn box between two corners (game space)."""
    low, high = Vector(low), Vector(high)
    return collider_box(name, (low + high) / 2, high - low, layer=layer, **extras)


def _solid(m, rows):
    """A closed solid from two loops of equal length (near end, far end), faces wound outwards."""
    near, far = [Vector(p) for p in rows[0]], [Vector(p) for p in rows[1]]
    middle = sum(near + far, Vector((0, 0, 0))) / (2 * len(near))
    n = len(near)
    faces = [near, far[::-1]] + [[near[i], near[(i + 1) % n], far[(i + 1) % n], far[i]] for i in range(n)]
    for face in faces:
        centre = sum(face, Vector((0, 0, 0))) / len(face)
        m.add(face, [list(range(len(face)))], 'white', facing=centre - middle)


def mesh(name, loops, layer, **extras):
    """An undrawn mesh collider: a solid between two cross-section loops."""
    m = Mesh()
    _solid(m, loops)
    obj, _ = to_object(m, name, collider='mesh', render=False, layer=layer, **extras)
    return obj


def _across(start, end):
    """Horizontal unit vector square to the line, pointing to +x for a line along +z."""
    along = Vector((end[0] - start[0], 0, end[2] - start[2])).normalized()
    return Vector((along.z, 0, -along.x))


def rail_strip(name, start, end, width, thickness, layer=GRIND, **extras):
    """A strip whose top runs from `start` to `end` (points on the centre line), `width` across."""
    side = _across(start, end) * (width / 2)
    loop = lambda p: [Vector(p) - side, Vector(p) + side, Vector(p) + side - Vector((0, thickness, 0)),
                      Vector(p) - side - Vector((0, thickness, 0))]
    return mesh(name, [loop(start), loop(end)], layer, **extras)


def fin(name, start, end, width, gap, layer=GUIDE, **extras):
    """A thin upright from the ground to `gap` under the line from `start` to `end`."""
    side = _across(start, end) * (width / 2)
    loop = lambda p: [Vector((p[0], 0, p[2])) - side, Vector((p[0], 0, p[2])) + side,
                      Vector((p[0], p[1] - gap, p[2])) + side, Vector((p[0], p[1] - gap, p[2])) - side]
    return mesh(name, [loop(start), loop(end)], layer, **extras)


def profile(name, x, steps, layer=RAMP, **extras):
    """A ridable surface over z: `steps` are (z, height) from the ground up, sides closed to the ground."""
    low, high = x
    m = Mesh()
    tops = [(Vector((low, y, z)), Vector((high, y, z))) for z, y in steps]
    for (a0, b0), (a1, b1) in zip(tops, tops[1:]):
        m.add([a0, b0, b1, a1], [(0, 1, 2, 3)], 'white', facing=(0, 1, 0))
        for a, b, s in ((a0, a1, -1), (b0, b1, 1)):
            foot = [Vector((a.x, 0, a.z)), Vector((b.x, 0, b.z))]
            m.add([foot[0], foot[1], b, a], [(0, 1, 2, 3)], 'white', facing=(s, 0, 0))
    a, b = tops[-1]
    m.add([a, b, Vector((b.x, 0, b.z)), Vector((a.x, 0, a.z))], [(0, 1, 2, 3)], 'white', facing=(0, 0, 1))
    obj, _ = to_object(m, name, collider='mesh', render=False, layer=layer, **extras)
    return obj


def describe(tag=None, animation=None, hit_sound=None):
    """What the root carries: its tag, and the template's default crash clip and hit sound."""
    scene = bpy.context.scene
    for key, value in (('tag', tag), ('animation', animation), ('hit_sound', hit_sound)):
        if value:
            scene[key] = value
