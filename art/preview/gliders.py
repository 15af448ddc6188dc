"""Contact sheets of every glider: over the rider in a glide from the game's glide camera (65 degrees, behind
and just over the rider), and one glider's "Open" and "Close" frame by frame from behind and to the side.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/gliders.py -- [glide] [clips] [NAME ...]

Writes art/out/gliders_glide.png and art/out/gliders_clips_<name>.png (all of them without arguments).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402

from kit.paths import resource  # noqa: E402
from preview import sheet, stage  # noqa: E402
from preview.boards import clips, move_to  # noqa: E402

GLIDERS = ('Boy', 'Eric', 'Girl', 'Ninja', 'Cheetah', 'Daredevil', 'Hipster', 'Robot', 'Sam', 'Monkey', 'Sasha',
           'Corey', 'Wrestler', 'Thrashling', 'Footballer', 'Santa')
RIDER = 'Characters/Skate Characters/Surfer Dude'
BOARD = 'Skateboards/GraffitiBoard'
TILE = 'Env/SkateTiles/Tile_Grass_Hills'
RIDER_Z, GLIDE_HEIGHT = 30.0, 6.9
GLIDE = ((0.0, 1.89, -3.6), 12.5, 0.0, 65.0)
SIDE = ((2.8, 1.7, -3.4), 0.0, -35.0, 55.0)
CROP = (0.0, 1.0, 0.3, 0.78)
MOMENTS = [('Open', t) for t in (0.0, 0.06, 0.12, 0.18, 0.24, 0.3, 0.36, 0.4)] + \
          [('Close', t) for t in (0.0, 0.06, 0.12, 0.18, 0.24, 0.3, 0.36, 0.4)]


def play(objects, clip, seconds, own=None):
    """Set each armature to its clip; `own` maps armature names to their imported clips."""
    for arm in (o for o in objects if o.type == 'ARMATURE'):
        found = own[arm.name] if own else clips(arm)
        data = arm.animation_data_create()
        for track in list(data.nla_tracks):
            data.nla_tracks.remove(track)
        data.action = found.get(clip)
    bpy.context.scene.frame_set(round(seconds * bpy.context.scene.render.fps))


def street():
    stage.empty_stage()
    stage.copy_along(stage.load(TILE), [40.0 * i for i in range(1, 4)])
    rider = stage.load(RIDER) + stage.load(BOARD)
    for obj in rider:
        if obj.get('outline'):
            stage.add_outline(obj)
    return rider, {o.name: clips(o) for o in rider if o.type == 'ARMATURE'}


def view(shot, height):
    offset, pitch, yaw, fov = shot
    stage.camera((offset[0], offset[1] + height, RIDER_Z + offset[2]), pitch, yaw, fov)


def glide_sheet(names):
    rider, rider_clips = street()
    scene = bpy.context.scene
    scene.render.use_border = scene.render.use_crop_to_border = True
    (scene.render.border_min_x, scene.render.border_max_x,
     scene.render.border_min_y, scene.render.border_max_y) = CROP
    shots = []
    for name in names:
        glider = stage.load('Gliders/Handglider_' + name)
        glider_clips = {o.name: clips(o) for o in glider if o.type == 'ARMATURE'}
        move_to(rider + glider, GLIDE_HEIGHT)
        play(rider, 'MegaRampFly', 0.3, rider_clips)
        play(glider, 'Fly', 0.3, glider_clips)
        view(GLIDE, GLIDE_HEIGHT)
        shots.append(stage.render(f'glider_glide_{name}.png'))
        for obj in glider:
            bpy.data.objects.remove(obj)
    sheet.tile(shots, 4, 'gliders_glide.png')


def clip_sheet(name):
    rider, rider_clips = street()
    glider = stage.load('Gliders/Handglider_' + name)
    glider_clips = {o.name: clips(o) for o in glider if o.type == 'ARMATURE'}
    move_to(rider + glider, GLIDE_HEIGHT)
    shots = []
    for clip, seconds in MOMENTS:
        play(rider, 'MegaRampFly' if clip == 'Close' else 'Ride', 0.3, rider_clips)
        play(glider, clip, seconds, glider_clips)
        view(SIDE, GLIDE_HEIGHT)
        shots.append(stage.render(f'glider_{name}_{clip}_{seconds:.2f}.png'))
    sheet.tile(shots, 8, f'gliders_clips_{name}.png')


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    sheets = [a for a in args if a in ('glide', 'clips')] or ['glide', 'clips']
    names = [a for a in args if a in GLIDERS] or [n for n in GLIDERS
                                                   if os.path.exists(resource('Gliders/Handglider_' + n, '.glb'))]
    if 'glide' in sheets:
        glide_sheet(names)
    if 'clips' in sheets:
        clip_sheet(names[0])


main()
