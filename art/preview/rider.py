"""Previews the rider on its board on the street, from the chase camera and from the front.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/rider.py -- [CLIP TIME ...]

Writes art/out/rider_<view>_<clip>_<time>.png. With no arguments: a few moments of each clip.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402

from preview import stage  # noqa: E402

RIDER = 'Characters/Skate Characters/Surfer Dude'
BOARD = 'Skateboards/GraffitiBoard'
TILE = 'Env/SkateTiles/Tile_Grass_Hills'
RIDER_Z = 30.0
MOMENTS = [('Ride', 0.0), ('Ride', 0.5), ('Ride', 0.65), ('Jump', 0.45), ('Duck', 0.4),
           ('Character_Select', 0.0), ('Character_Select', 0.3)]
VIEWS = {   # name: (camera offset from the rider, pitch, yaw, fov); front looks back at the rider's face
    'chase': ((0, 1.89, -3.6), 12.5, 0.0, 45.0),
    'front': ((0.35, 0.75, 2.6), -3.0, 180.0, 40.0),
    'side': ((3.2, 0.55, 0.0), 0.0, -90.0, 30.0),
}


def pose(armatures, clip, seconds):
    scene = bpy.context.scene
    for arm in armatures:
        # the importer names each clip's action after the clip and the armature
        action = bpy.data.actions.get(f'{clip}_{arm.name}') or bpy.data.actions[clip]
        data = arm.animation_data_create()
        for track in list(data.nla_tracks):     # the importer stacks every clip on the timeline
            data.nla_tracks.remove(track)
        data.action = action
    scene.frame_set(round(seconds * scene.render.fps))


def place_model(objects, z):
    for obj in objects:
        if obj.parent is None:
            obj.location.y -= z      # game z is Blender -y


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    moments = [(args[i], float(args[i + 1])) for i in range(0, len(args), 2)] or MOMENTS
    stage.empty_stage()
    tile = stage.load(TILE)
    stage.copy_along(tile, [40.0 * i for i in range(1, 4)])
    rider, board = stage.load(RIDER), stage.load(BOARD)
    for obj in rider:
        if obj.get('outline'):
            stage.add_outline(obj)
    place_model(rider + board, RIDER_Z)
    armatures = [o for o in rider + board if o.type == 'ARMATURE']
    for clip, seconds in moments:
        pose(armatures, clip, seconds)
        views = ['front'] if clip == 'Character_Select' else ['chase', 'side']
        for view in views:
            offset, pitch, yaw, fov = VIEWS[view]
            stage.camera((offset[0], offset[1], RIDER_Z + offset[2]), pitch, yaw, fov)
            stage.render(f'rider_{view}_{clip}_{seconds:.2f}.png')


main()
