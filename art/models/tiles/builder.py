"""What every track tile shares: its frame, its colliders, and the finish that bakes, culls and exports it.

A tile is 40 long from z = 0 (where the rider enters) to z = 40, its road's centre line on x = 0 and its
road's top at y = 0 where it meets its neighbours. Colliders are undrawn children of the file's root; a
wall's boxes hang under a node tagged "Wall", which is what the rider reads when it hits one.
"""
import bpy
import numpy as np

from kit.bake import Occlusion, bake
from kit.export import collider_box, to_object
from kit.mesh import Mesh
from kit.views import Fixed, chase_cameras, visible_faces

LENGTH = 40.0
LANES = (-1.5, 0.0, 1.5)
LANE_HALF = 0.75
ROAD_LAYER, WALL_LAYER, RAMP_LAYER = 14, 0, 17
ROAD_REACH = 6.0        # the road's collider reaches this far to each side, past a glide's stray
ROAD_DEPTH = 1.0
WATER_DROP = 0.15       # a gap's water lies this far under the road: a rider sinks before it can cross
# The main menu's camera, in the start tile's frame (the rider's first cell begins 19.995 behind its centre).
MENU_CAMERA = Fixed((2.229, 0.137, -6.187 + 19.995), 280.54, -13.4781, 45.0, 0.75)


def occlusion(repeats=True):
    return Occlusion(1.5, 1.05, ground=False, tile_length=LENGTH if repeats else 0.0)


def finish(mesh, name='Scenery', views=None, road=None, repeats=True):
    """Bake, drop what no camera sees, and add the drawn object."""
    bake(mesh, occlusion(repeats))
    seen = visible_faces(mesh, views or chase_cameras(), road)
    mesh.faces = [f for f, keep in zip(mesh.faces, seen) if keep]
    return to_object(mesh, name)[0]


def road(name='Road', z0=0.0, z1=LENGTH, x0=-ROAD_REACH, x1=ROAD_REACH, top=0.0, **extras):
    """A box whose top is the ground the rider stands on."""
    return collider_box(name, ((x0 + x1) / 2, top - ROAD_DEPTH / 2, (z0 + z1) / 2),
                        (x1 - x0, ROAD_DEPTH, z1 - z0), layer=ROAD_LAYER, **extras)


def water(name, x0, x1, z0, z1):
    """Where a broken deck drops the rider into the sea."""
    return road(name, z0, z1, x0, x1, -WATER_DROP, tag='Water')


def surface(name, points, faces, layer=ROAD_LAYER, **extras):
    """A mesh collider (slopes and ramps), points in game space, faces wound to face up."""
    shape = Mesh()
    shape.add(points, faces, 'white', facing=(0, 1, 0))
    return to_object(shape, name, collider='mesh', render=False, layer=layer, **extras)[0]


def wall(name, boxes):
    """Boxes (centre, size) that kill on contact, under one node tagged "Wall"."""
    holder = bpy.data.objects.new(name, None)
    bpy.context.collection.objects.link(holder)
    holder['tag'] = 'Wall'
    for k, (centre, size) in enumerate(boxes):
        collider_box(f'{name}Box{k}', centre, size, layer=WALL_LAYER).parent = holder
    return holder


def dim(mesh, inside, shade=0.62):
    """Darken the faces wholly inside a covered stretch, all but those that glow."""
    for face in mesh.faces:
        if all(inside(mesh.points[i]) for i in face.corners):
            for colour in face.colours:
                if colour[3] < 0.7:
                    colour[0], colour[1], colour[2] = colour[0] * shade, colour[1] * shade, colour[2] * shade


def flat(z):
    return np.zeros_like(z)


def tile():
    return Mesh()
