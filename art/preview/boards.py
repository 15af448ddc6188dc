"""Contact sheets of every board: as the selection screen shows them (turning, tipped 45 degrees towards
the viewer, 1.2 times their size), and under the rider from the chase camera, riding and mid-flip.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/boards.py -- [select] [chase] [NAME ...]

Writes art/out/boards_select_<turn>.png and art/out/boards_chase.png (all of them without arguments).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

from kit.paths import resource  # noqa: E402
from kit.space import GAME_TO_BLENDER, place, to_blender  # noqa: E402
from preview import sheet, stage  # noqa: E402

BOARDS = ('GraffitiBoard', 'FlameBoard', 'CatBoard', 'JellyfishBoard', 'SkullsBoard', 'RainbowBoard',
          'CactusBoard', 'HotDogBoard', 'HotDogWithFaceBoard', 'FeatherBoard', 'EagleBoard', 'RVBoard',
          'RocketBoard', 'SharkBoard', 'BussinessSharkBoard', 'MoneySharkBoard')
RIDER = 'Characters/Skate Characters/Surfer Dude'
TILE = 'Env/SkateTiles/Tile_Grass_Hills'
RIDER_Z = 30.0

SELECT_TILT, SELECT_SCALE = 45.0, 1.2      # the selection screen's pose of a board
TURNS = (30.0, 150.0)                       # how far each sheet has turned them about their up axis
CELL, COLUMNS = 1.45, 4
# moment of the chase sheet: (clip, seconds, rider height); the camera rises with the rider
MOMENTS = (('Ride', 0.5, 0.0), ('Jetpack', 0.45, 1.0))
CHASE = ((0.0, 1.89, -3.6), 12.5)
CROP = (0.24, 0.76, 0.06, 0.42)             # left, right, bottom, top of the frame round the board


def clips(arm):
    """The imported clips of an armature by name (the importer lays them out as NLA tracks)."""
    data = arm.animation_data
    return {t.name: t.strips[0].action for t in data.nla_tracks if t.strips} if data else {}


def pose(objects, clip=None, seconds=0.0):
    for arm in (o for o in objects if o.type == 'ARMATURE'):
        found = clips(arm)
        data = arm.animation_data_create()
        for track in list(data.nla_tracks):
            data.nla_tracks.remove(track)
        data.action = found.get(clip)
        if clip is None:     # the importer leaves the bones where its last clip put them
            for bone in arm.pose.bones:
                bone.matrix_basis.identity()
    bpy.context.scene.frame_set(round(seconds * bpy.context.scene.render.fps))


def transform(objects, matrix):
    """Move a loaded model by a game-space transform."""
    for obj in (o for o in objects if o.parent is None):
        obj.matrix_world = to_blender(matrix) @ obj.matrix_world


def label(text, at, size=0.11):
    curve = bpy.data.curves.new('label', 'FONT')
    curve.body, curve.size, curve.align_x = text, size, 'CENTER'
    obj = bpy.data.objects.new('label', curve)
    obj.location = GAME_TO_BLENDER.to_3x3() @ Vector(at)
    obj.rotation_euler = (1.5708, 0.0, 3.14159)          # faces the camera at -z, reading left to right
    material = bpy.data.materials.new('label')
    material.use_nodes = True
    nodes = material.node_tree.nodes
    nodes.clear()
    emit = nodes.new('ShaderNodeEmission')
    emit.inputs['Color'].default_value = (1, 1, 1, 1)
    material.node_tree.links.new(emit.outputs[0], nodes.new('ShaderNodeOutputMaterial').inputs['Surface'])
    curve.materials.append(material)
    bpy.context.collection.objects.link(obj)


def select_sheet(names, turn):
    stage.empty_stage()
    columns = min(COLUMNS, len(names))
    rows = -(-len(names) // columns)
    for k, name in enumerate(names):
        row, column = divmod(k, columns)
        centre = ((column - (columns - 1) / 2) * CELL, ((rows - 1) / 2 - row) * CELL, 0.0)
        board = stage.load('Skateboards/' + name)
        pose(board)
        transform(board, place(centre, rx=SELECT_TILT, ry=180, scale=SELECT_SCALE) @ place(ry=turn))
        label(name, (centre[0], centre[1] - 0.62, -0.6))
    cam = stage.camera((0, 0, -10), 0.0, 0.0)
    cam.data.type, cam.data.ortho_scale = 'ORTHO', CELL * max(rows, columns)
    scene = bpy.context.scene
    scene.render.resolution_x = scene.render.resolution_y = 400 * max(rows, columns)
    stage.render(f'boards_select_{turn:.0f}.png')


def chase_sheet(names):
    stage.empty_stage()
    stage.copy_along(stage.load(TILE), [40.0 * i for i in range(1, 4)])
    rider = stage.load(RIDER)
    for obj in rider:
        if obj.get('outline'):
            stage.add_outline(obj)
    rider_clips = {o.name: clips(o) for o in rider if o.type == 'ARMATURE'}
    scene = bpy.context.scene
    scene.render.use_border = scene.render.use_crop_to_border = True
    (scene.render.border_min_x, scene.render.border_max_x,
     scene.render.border_min_y, scene.render.border_max_y) = CROP
    shots = []
    for name in names:
        board = stage.load('Skateboards/' + name)
        for clip, seconds, height in MOMENTS:
            for arm in (o for o in rider if o.type == 'ARMATURE'):
                data = arm.animation_data_create()
                for track in list(data.nla_tracks):
                    data.nla_tracks.remove(track)
                data.action = rider_clips[arm.name].get(clip)
            pose(board, clip, seconds)
            move_to(rider + board, height)
            offset, pitch = CHASE
            stage.camera((offset[0], offset[1] + height, RIDER_Z + offset[2]), pitch)
            shots.append(stage.render(f'board_chase_{name}_{clip}.png'))
        for obj in board:
            bpy.data.objects.remove(obj)
    sheet.tile(shots, 2 * COLUMNS, 'boards_chase.png')


def move_to(objects, height):
    for obj in (o for o in objects if o.parent is None):
        obj.location = GAME_TO_BLENDER.to_3x3() @ Vector((0, height, RIDER_Z))


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    sheets = [a for a in args if a in ('select', 'chase')] or ['select', 'chase']
    names = [a for a in args if a in BOARDS] or [n for n in BOARDS if os.path.exists(resource('Skateboards/' + n, '.glb'))]
    if 'select' in sheets:
        for turn in TURNS:
            select_sheet(names, turn)
    if 'chase' in sheets:
        chase_sheet(names)


if __name__ == '__main__':
    main()
