"""Previews the rider with what it wears and rides with, each playing its clip at one moment.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/gear.py -- [SHOT ...]

Writes art/out/gear_<shot>_<view>.png for each shot of SHOTS (all without arguments).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402
from mathutils import Matrix  # noqa: E402

from preview import stage  # noqa: E402
from preview.obstacles import BOARD, RIDER, TILE, place  # noqa: E402

RIDER_Z = 30.0
# shot -> (rider clip, seconds, rider height, [(model, its clip or None, joint it hangs on or None)])
SHOTS = {
    'helmet': ('Ride', 0.5, 0.0, [('Powerups/Helmet', None, 'Head')]),
    'magnet': ('Ride', 0.2, 0.0, [('Powerups/MagnetHelmet', None, 'Head')]),
    'jetpack': ('Jetpack', 0.45, 1.0, [('Powerups/Jetpack', None, 'Chest')]),
    'heli': ('Chopper_Idle', 0.3, 2.0, [('Powerups/Helicopter', 'Chopper_Idle', None)]),
    'heli_in': ('Chopper', 0.7, 0.0, [('Powerups/Helicopter', 'Chopper', None)]),
    'rocket': ('DeathRocketRide', 0.3, 3.0, [('Powerups/DeathRocket', 'DeathRocketRide', None)]),
    'rocket_start': ('DeathRocketStart', 0.9, 0.0, [('Powerups/DeathRocket', 'DeathRocketStart', None)]),
    'chute': ('DeathRocketEnd', 1.4, 3.0, [('Powerups/DeathRocket', 'DeathRocketEnd', None)]),
    'glider': ('MegaRampFly', 0.3, 4.0, [('Gliders/Handglider_Boy', 'Fly', None)]),
    'grind': ('Grind', 0.3, 0.7, [('Obstacles/GrindSection', None, None)]),
    'hit_large': ('HitLarge', 1.2, 0.0, []),
    'hit_jump': ('HitJump', 1.1, 0.0, []),
    'hit_duck': ('HitDuck', 1.1, 0.0, []),
    'hit_moving': ('HitMoving', 1.2, 0.0, []),
    'kickflip': ('Jetpack', 0.4, 1.0, []),
    'move': ('MoveLeft', 0.2, 0.0, []),
    'duck': ('Duck', 0.4, 0.0, [('Obstacles/SceneryFenceDuck', None, None)]),
}
VIEWS = {'chase': ((0, 1.89, -3.6), 12.5, 0.0, 45.0), 'side': ((3.6, 0.9, 0.3), 0.0, -90.0, 36.0)}


def play(objects, clip, seconds):
    for arm in (o for o in objects if o.type == 'ARMATURE'):
        data = arm.animation_data_create()
        for track in list(data.nla_tracks):
            data.nla_tracks.remove(track)
        data.action = bpy.data.actions.get(f'{clip}_{arm.name}') or bpy.data.actions.get(clip)
    bpy.context.scene.frame_set(round(seconds * bpy.context.scene.render.fps))


def hang(objects, rig, joint):
    """Parent a worn model to the rider's joint with no offset, as the game does."""
    bpy.context.view_layer.update()
    bone = rig.pose.bones[joint]
    tail = rig.matrix_world @ bone.matrix @ Matrix.Translation((0, bone.bone.length, 0))
    for obj in (o for o in objects if o.parent is None):
        obj.parent, obj.parent_type, obj.parent_bone = rig, 'BONE', joint
        obj.matrix_parent_inverse = tail.inverted() @ Matrix.Translation(rig.matrix_world @ bone.bone.head_local)


def shoot(name, clip, seconds, height, extras):
    stage.empty_stage()
    stage.copy_along(stage.load(TILE), [40.0 * i for i in range(1, 4)])
    rider = stage.load(RIDER)
    for obj in rider:
        if obj.get('outline'):
            stage.add_outline(obj)
    board = stage.load(BOARD)
    rig = next(o for o in rider if o.type == 'ARMATURE')
    for resource, own_clip, joint in extras:
        things = stage.load(resource)
        if joint:
            hang(things, rig, joint)
        elif own_clip:
            place(things, 0, height, RIDER_Z)
            play(things, own_clip, seconds)
            if clip == 'DeathRocketEnd':
                next(o for o in things if o.name.startswith('Rocket') and o.type == 'MESH').hide_render = True
        else:
            place(things, 0, 0, RIDER_Z + 4.0)
    place(rider + board, 0, height, RIDER_Z)
    play(rider + board, clip, seconds)
    for view, (offset, pitch, yaw, fov) in VIEWS.items():
        stage.camera((offset[0], offset[1] + height, RIDER_Z + offset[2]), pitch, yaw, fov)
        stage.render(f'gear_{name}_{view}.png')


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    for name in args or SHOTS:
        shoot(name, *SHOTS[name])


main()
