"""Blender entry point: renders the selection screen's portraits of the shipped riders and boards
under the game's look, on a transparent ground, one PNG a model.

    blender -b --factory-startup --python-exit-code 1 -P art/portraits/render.py -- OUTPUT_FOLDER [NAME ...]

Names are Character0..Character10 and Board0..Board15 (the catalogue's ids); none means all.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402

from models.characters import FOLDER, ROSTER  # noqa: E402
from preview import stage  # noqa: E402

SIZE = (200, 200)
SAMPLES = 16
POSE = ('Character_Select', 1.1)        # clip and second of the selection idle
# the face and shoulders, from in front and a little to the side
BUST = ((0.32, 0.98, 2.05), 5.0, 191.0, 30.0)
# a board lying on the ground, from above its nose
BOARD = ((0.0, 1.1, 1.1), 46.0, 180.0, 36.0)
BOARDS = ('GraffitiBoard', 'FlameBoard', 'CatBoard', 'JellyfishBoard', 'SkullsBoard', 'RainbowBoard',
          'CactusBoard', 'HotDogBoard', 'HotDogWithFaceBoard', 'FeatherBoard', 'EagleBoard', 'RVBoard',
          'RocketBoard', 'SharkBoard', 'BussinessSharkBoard', 'MoneySharkBoard')


def portraits():
    out = {f'Character{n}': f'{FOLDER}/{name}' for n, name in enumerate(ROSTER)}
    out.update({f'Board{n}': f'Skateboards/{name}' for n, name in enumerate(BOARDS)})
    return out


def fresh_stage():
    stage.empty_stage()
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = SIZE
    scene.render.film_transparent = True
    scene.cycles.samples = SAMPLES
    scene.cycles.seed = 1


def pose(objects):
    clip, seconds = POSE
    for arm in (o for o in objects if o.type == 'ARMATURE'):
        data = arm.animation_data_create()
        for track in list(data.nla_tracks):
            data.nla_tracks.remove(track)
        data.action = bpy.data.actions.get(f'{clip}_{arm.name}') or bpy.data.actions.get(clip)
    bpy.context.scene.frame_set(round(seconds * bpy.context.scene.render.fps))


def shoot(name, resource, folder):
    fresh_stage()
    objects = stage.load(resource, fog=False)
    if name.startswith('Character'):
        for obj in objects:
            if obj.get('outline'):
                stage.add_outline(obj)
        pose(objects)
        view = BUST
    else:
        view = BOARD
    at, pitch, yaw, fov = view
    stage.camera(at, pitch, yaw, fov)
    path = os.path.join(folder, name + '.png')
    bpy.context.scene.render.filepath = path
    bpy.ops.render.render(write_still=True)
    print('PORTRAIT', path)


def main():
    args = sys.argv[sys.argv.index('--') + 1:]
    folder, wanted = args[0], set(args[1:])
    os.makedirs(folder, exist_ok=True)
    for name, resource in portraits().items():
        if not wanted or name in wanted:
            shoot(name, resource, folder)


main()
