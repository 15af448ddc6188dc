"""Turns built meshes into Blender objects and writes them as .glb.

Blender 3.4's exporter scrambles per-corner colours, so each corner's (point, normal, colour) becomes a
vertex of its own and the colour is stored per point.
"""
import os
import time
from math import pi

import bpy

from . import glb
from .bake import bake
from .cull import visible_faces
from .mesh import Mesh
from .space import GAME_TO_BLENDER

NORMAL_DIGITS, COLOUR_DIGITS = 2, 3


def _split(mesh, faces):
    """Unique (point, normal, colour) vertices and faces over them, corners reversed for the mirror."""
    index, vertices, polygons = {}, [], []
    for face in faces:
        polygon = []
        for i, n, c in zip(face.corners, face.normals, face.colours):
            key = (i, *(round(x, NORMAL_DIGITS) for x in n), *(round(x, COLOUR_DIGITS) for x in c))
            if key not in index:
                index[key] = len(vertices)
                vertices.append((i, n, c))
            polygon.append(index[key])
        polygons.append(polygon[::-1])
    return vertices, polygons


def to_object(mesh, name, occlusion=None, cameras=None, **extras):
    """A Blender mesh object for `mesh`: baked, culled to what `cameras` can see, with node extras.

    Returns the object and, per Blender vertex, the joint weights of its point.
    """
    started = time.time()
    if occlusion:
        bake(mesh, occlusion)
    faces = mesh.faces
    if cameras:
        faces = [f for f, seen in zip(faces, visible_faces(mesh, cameras)) if seen]
    vertices, polygons = _split(mesh, faces)
    data = bpy.data.meshes.new(name)
    data.from_pydata([GAME_TO_BLENDER.to_3x3() @ mesh.points[i] for i, _, _ in vertices], [], polygons)
    for p in data.polygons:
        p.use_smooth = True
    data.use_auto_smooth, data.auto_smooth_angle = True, pi
    data.normals_split_custom_set_from_vertices([GAME_TO_BLENDER.to_3x3() @ n for _, n, _ in vertices])
    colours = data.color_attributes.new('Col', 'FLOAT_COLOR', 'POINT')
    colours.data.foreach_set('color', [min(1.0, x) for _, _, c in vertices for x in c])
    data.color_attributes.active_color = colours
    obj = bpy.data.objects.new(name, data)
    bpy.context.collection.objects.link(obj)
    for key, value in extras.items():
        obj[key] = value
    drawn = sum(len(f.corners) - 2 for f in faces)
    print(f'MODEL {name}: {drawn} triangles ({mesh.triangles()} before culling), '
          f'{time.time() - started:.1f} s')
    return obj, [mesh.weights[i] for i, _, _ in vertices]


def collider_box(name, centre, size, **extras):
    """An undrawn box whose bounds are a collider, in game space."""
    shape = Mesh()
    shape.box(centre, size, 'white')
    obj, _ = to_object(shape, name, collider='box', render=False, **extras)
    return obj


def write_glb(path):
    """Export the whole scene, then restore flags and rewrite the file in a fixed form."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format='GLB', export_extras=True, export_texcoords=False,
        export_normals=True, export_colors=True, export_materials='NONE', export_cameras=False,
        export_lights=False, export_yup=True, export_apply=False, export_animations=True,
        export_frame_range=False, export_force_sampling=True, export_anim_single_armature=True,
        export_skins=True, export_all_influences=False, export_def_bones=False)
    doc, blob = glb.read(path)
    doc['asset']['generator'] = 'art/build'
    glb.fix_flags(doc)
    glb.write(path, doc, blob)
    return glb.triangles(doc)
