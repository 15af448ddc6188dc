"""A stage for previews in Blender: shipped models under the game's camera and look, rendered by Cycles."""
import os
import sys
from math import radians

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402
import numpy  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402

from kit.paths import OUT, resource  # noqa: E402
from kit.space import GAME_TO_BLENDER, place  # noqa: E402

from .look import look_material, outline_material, sky_world  # noqa: E402

WIDTH, HEIGHT = 540, 960
SAMPLES = 12
OUTLINE = 0.011


def empty_stage():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = 'CYCLES'
    scene.cycles.samples = SAMPLES
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 0
    scene.cycles.transparent_max_bounces = 8
    scene.render.resolution_x, scene.render.resolution_y = WIDTH, HEIGHT
    scene.view_settings.view_transform = 'Standard'
    scene.render.fps = 30
    sky_world()


def load(name, fog=True):
    """Import a shipped model; returns its new objects."""
    if not hasattr(numpy, 'bool'):
        numpy.bool = bool   # Blender 3.4's importer still uses the alias that numpy 1.24 removed
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=resource(name, '.glb'))
    objects = [o for o in bpy.data.objects if o not in before]
    look = look_material(fog=fog)
    for obj in objects:
        if obj.type == 'MESH':
            obj.data.materials.clear()
            obj.data.materials.append(look)
            if obj.get('render') in (False, 0):
                obj.hide_render = True
    return objects


def add_outline(obj):
    """The riders' dark hull, as the game draws it."""
    obj.data.materials.append(outline_material())
    hull = obj.modifiers.new('outline', 'SOLIDIFY')
    hull.thickness, hull.offset = OUTLINE, 1.0
    hull.use_flip_normals, hull.material_offset = True, 1


def copy_along(objects, offsets):
    """Linked copies of static objects moved along game z."""
    for dz in offsets:
        copy_to(objects, (0, 0, dz))


def copy_to(objects, offset):
    """Linked copies of static objects moved by a game-space offset."""
    for obj in objects:
        twin = obj.copy()
        twin.location = obj.location + GAME_TO_BLENDER.to_3x3() @ Vector(offset)
        bpy.context.collection.objects.link(twin)


def move(objects, offset):
    for obj in objects:
        if obj.parent is None:
            obj.location = obj.location + GAME_TO_BLENDER.to_3x3() @ Vector(offset)


def camera(at, pitch=12.5, yaw=0.0, fov=45.0):
    """A camera at game point `at`, pitched down and turned right (degrees), with a vertical fov."""
    data = bpy.data.cameras.new('camera')
    data.sensor_fit, data.angle_y = 'VERTICAL', radians(fov)
    data.clip_end = 400.0
    cam = bpy.data.objects.new('camera', data)
    bpy.context.collection.objects.link(cam)
    # Blender's camera looks down its -z: keep x right and y up, and flip z onto the game's forward
    turn = GAME_TO_BLENDER.to_3x3() @ place(rx=pitch, ry=yaw).to_3x3() @ Matrix.Diagonal((1, 1, -1))
    cam.matrix_world = Matrix.Translation(GAME_TO_BLENDER.to_3x3() @ Vector(at)) @ turn.to_4x4()
    bpy.context.scene.camera = cam
    return cam


def render(file_name):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, file_name)
    bpy.context.scene.render.filepath = path
    bpy.ops.render.render(write_still=True)
    print('PREVIEW', path)
    return path
