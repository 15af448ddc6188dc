"""Previews obstacles and pickups on the street from the chase camera, with the rider for scale.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/obstacles.py -- [SCENE ...]

Writes art/out/obstacles_<scene>.png for each scene of SCENES (all of them without arguments).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

from kit.paths import resource as resource_path  # noqa: E402
from kit.space import GAME_TO_BLENDER  # noqa: E402
from preview import stage  # noqa: E402

TILE = 'Env/SkateTiles/Tile_Grass_Hills'
RIDER = 'Characters/Skate Characters/Surfer Dude'
BOARD = 'Skateboards/GraffitiBoard'
RIDER_Z = 30.0
CHASE = ((0.0, 1.89, -3.6), 12.5)
# scene -> what stands where: (resource, x, z ahead of the rider[, y])
SCENES = {
    'buses': [('Obstacles/SceneryBus', -1.5, 14), ('Obstacles/SceneryBusBendyRed', 1.5, 22),
              ('Obstacles/ScenerySafeBusYellow', 0.0, 34), ('Obstacles/SceneryBusMini', -1.5, 40)],
    'barriers': [('Obstacles/SceneryFenceJump', 0.0, 10), ('Obstacles/SceneryFenceDuck', -1.5, 16),
                 ('Obstacles/SceneryFence', 1.5, 20), ('Obstacles/ArrowDuck', 0.0, 28),
                 ('Obstacles/SceneryBollard', -1.5, 32), ('Obstacles/SceneryRoadSign', 1.5, 36)],
    'works': [('Obstacles/SceneryPipe', -1.5, 12), ('Obstacles/SceneryRamp', 0.0, 14),
              ('Obstacles/SpringPlatform', 1.5, 12), ('Obstacles/SceneryPipeChock', 1.5, 24),
              ('Obstacles/SceneryRoadWorks', 0.0, 30), ('Obstacles/SceneryRamp2', -1.5, 34)],
    'rails': [('Obstacles/GrindSection', 0.0, 16), ('Obstacles/GrindSectionLeftToRight', -1.5, 30),
              ('Obstacles/GrindSectionKerb', 1.5, 14), ('Obstacles/GrindSectionUpKerb', -1.5, 10)],
    'traffic': [('Obstacles/SceneryTaxi', -1.5, 12), ('Obstacles/SceneryTrafficCalmingMid', 0.0, 18),
                ('Obstacles/SceneryTrafficCalmingSide', -1.5, 28),
                ('Obstacles/SceneryTrafficCalmingSideMirror', 1.5, 34)],
    'people': [('Obstacles/SceneryAmericanFootballer', -1.5, 10), ('Obstacles/SceneryBanana', 0.0, 12),
               ('Obstacles/SceneryBurger', 1.5, 16), ('Obstacles/SceneryCoffeDead', -1.5, 22),
               ('Obstacles/SceneryCoffeeWaving', 0.0, 26), ('Obstacles/SceneryTrex', 1.5, 30),
               ('Obstacles/SceneryFatMan', -1.5, 34)],
    'pickups': [('Pickups/Coin', 0.0, 6, 0.6), ('Pickups/Coin', 0.0, 8, 0.6), ('Pickups/Coin', 0.0, 10, 0.6),
                ('Powerups/Magnet', -1.5, 10), ('Powerups/DoubleJump', 1.5, 12), ('Letters/C', 0.0, 16),
                ('Powerups/ScoreMultiplier', -1.5, 20), ('Powerups/MysteryBox', 1.5, 22),
                ('Pickups/EventCoin1', 0.0, 24, 0.6), ('Powerups/ChristmasPresent', -1.5, 28),
                ('Powerups/MonthlyCollectable', 1.5, 30)],
    'walkers': [('Obstacles/Pedestrian1', -1.5, 9), ('Obstacles/PedestrianShadow', -1.5, 9, 0.001),
                ('Obstacles/Pedestrian2', 1.5, 12), ('Obstacles/PedestrianShadow', 1.5, 12, 0.001),
                ('Obstacles/Pedestrian3', -1.2, 15), ('Obstacles/TrashDumper', 0.0, 20),
                ('Obstacles/TrashBag', 0.6, 14), ('Obstacles/TrashCan', 0.9, 15),
                ('Obstacles/TrashBox', 0.3, 16)],
}


def place(objects, x, y, z):
    for obj in objects:
        if obj.parent is None:
            obj.location += GAME_TO_BLENDER.to_3x3() @ Vector((x, y, z))


def pose_rider(objects):
    for arm in (o for o in objects if o.type == 'ARMATURE'):
        data = arm.animation_data_create()
        for track in list(data.nla_tracks):
            data.nla_tracks.remove(track)
        data.action = bpy.data.actions.get(f'Ride_{arm.name}') or bpy.data.actions['Ride']
    bpy.context.scene.frame_set(0)


def render(name, things):
    stage.empty_stage()
    tile = stage.load(TILE)
    stage.copy_along(tile, [40.0 * i for i in range(1, 4)])
    rider = stage.load(RIDER)
    for obj in rider:
        if obj.get('outline'):
            stage.add_outline(obj)
    rider += stage.load(BOARD)
    place(rider, 0, 0, RIDER_Z)
    pose_rider(rider)
    for resource, x, z, *y in things:
        if not os.path.exists(resource_path(resource, '.glb')):
            print('MISSING', resource)
            continue
        place(stage.load(resource), x, y[0] if y else 0.0, RIDER_Z + z)
    offset, pitch = CHASE
    stage.camera((offset[0], offset[1], RIDER_Z + offset[2]), pitch)
    stage.render(f'obstacles_{name}.png')


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    for name in args or SCENES:
        render(name, SCENES[name])


if __name__ == '__main__':
    main()
