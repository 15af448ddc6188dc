"""Sheets of the characters: every one from the front and the back, from the game's cameras, and every
clip's key frames.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/characters.py -- sheet [NAME ...]
    blender -b ... -- game [NAME ...]        each on the street from the run camera, and on the menu's start tile
    blender -b ... -- clips [NAME]           moments of every clip, a row a clip, seen from ahead and to the side

PREVIEW_BOARD=/path/Board (a .glb without its extension) rides another board file; PREVIEW_OUT=/folder
puts the sheets there instead of art/out (the cells they are pasted from stay in art/out).

Writes characters_front_back.png, characters_game.png and clips_<name>.png.
"""
import os
import sys
from math import atan2, degrees, hypot

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402
import numpy  # noqa: E402

from kit.paths import OUT  # noqa: E402
from models.characters import FOLDER, ROSTER  # noqa: E402
from models.rider.clips import TABLE  # noqa: E402
from preview import stage  # noqa: E402

# a board file built elsewhere (without .glb) stands in for the shipped one while its clips catch up
BOARD = os.environ.get('PREVIEW_BOARD', 'Skateboards/GraffitiBoard')
SHEETS = os.environ.get('PREVIEW_OUT', OUT)
STREET = 'Env/SkateTiles/Tile_Grass_Hills'
START = 'Env/SkateTiles/Tile_Grass_Start'
CELL = (270, 480)
RIDER_Z = 30.0
# view -> (camera offset from the rider, pitch, yaw, fov)
FRONT = ((0.0, 0.62, 3.4), 0.0, 180.0, 28.0)          # the selection screen looks the model in the face
BACK = ((0.0, 0.62, -3.4), 0.0, 0.0, 28.0)
CHASE = ((0.0, 1.89, -3.6), 12.5, 0.0, 45.0)


def aim(eye, target, fov):
    """A view from `eye` towards `target`, both from the rider's feet: (offset, pitch, yaw, fov)."""
    dx, dy, dz = (t - e for e, t in zip(eye, target))
    return eye, degrees(atan2(-dy, hypot(dx, dz))), degrees(atan2(dx, dz)), fov


# ahead and to the rider's right, a little above, so that the feet on the deck and the face both show;
# the crashes from further off, since they throw the rider a metre or more
AHEAD = aim((2.3, 1.2, 2.1), (0.0, 0.55, 0.0), 34.0)
CRASH = aim((2.0, 2.3, 5.0), (0.15, 0.3, 0.3), 44.0)
CLIP_CELL = (220, 300)
# what a clip rides with: clip -> (model, its own clip)
GEAR = {'Chopper': ('Powerups/Helicopter', 'Chopper'), 'Chopper_Idle': ('Powerups/Helicopter', 'Chopper_Idle'),
        'DeathRocketStart': ('Powerups/DeathRocket', 'DeathRocketStart'),
        'DeathRocketRide': ('Powerups/DeathRocket', 'DeathRocketRide'),
        'DeathRocketEnd': ('Powerups/DeathRocket', 'DeathRocketEnd'), 'MegaRampFly': ('Gliders/Handglider_Boy', 'Fly')}
MENU_EYE, MENU_TURN = (2.229, 0.137, -6.187), (-13.4781, 280.54)   # the hub's camera, pitch and yaw
MENU_RIDER, MENU_YAW = (0.0, 0.02, -5.8), 60.0                     # and where it puts the rider
START_CELL = 19.995                                                # the start tile's z = 0 is this far behind
CLIP_FRAMES = 6


def play(objects, clip, seconds):
    for arm in (o for o in objects if o.type == 'ARMATURE'):
        data = arm.animation_data_create()
        for track in list(data.nla_tracks):
            data.nla_tracks.remove(track)
        data.action = bpy.data.actions.get(f'{clip}_{arm.name}') or bpy.data.actions.get(clip)
    bpy.context.scene.frame_set(round(seconds * bpy.context.scene.render.fps))


def rider(name, board=True, riding=False):
    """The character (on its board); `riding` takes off what the game takes off for the run and the hub."""
    objects = stage.load(f'{FOLDER}/{name}')
    for obj in objects:
        if obj.get('outline'):
            stage.add_outline(obj)
        if riding and obj.name.startswith('OptionalItem'):
            obj.hide_render = True
    if board:
        objects += stage.load(BOARD)
    return objects


def clip_length(clip):
    action = bpy.data.actions.get(clip) or next(a for a in bpy.data.actions if a.name.startswith(clip + '_'))
    return (action.frame_range[1] - action.frame_range[0]) / bpy.context.scene.render.fps


def shoot(at, view, file_name):
    offset, pitch, yaw, fov = view
    stage.camera(tuple(a + b for a, b in zip(at, offset)), pitch, yaw, fov)
    return stage.render(file_name)


def sheet(cells, columns, file_name, cell=CELL):
    """Paste rendered cells (paths, row by row) into one picture."""
    w, h = cell
    rows = (len(cells) + columns - 1) // columns
    out = numpy.ones((rows * h, columns * w, 4), numpy.float32)
    for k, path in enumerate(cells):
        image = bpy.data.images.load(path)
        pixels = numpy.array(image.pixels[:], numpy.float32).reshape(image.size[1], image.size[0], 4)
        row = rows - 1 - k // columns
        out[row * h:(row + 1) * h, (k % columns) * w:(k % columns + 1) * w] = pixels[:h, :w]
        bpy.data.images.remove(image)
    result = bpy.data.images.new('sheet', columns * w, rows * h, alpha=True)
    result.pixels = out.ravel()
    os.makedirs(SHEETS, exist_ok=True)
    path = os.path.join(SHEETS, file_name)
    result.filepath_raw, result.file_format = path, 'PNG'
    result.save()
    print('SHEET', path)


def small_stage(cell=CELL):
    stage.empty_stage()
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = cell


def front_and_back(names):
    """Each character on the street at a moment of the menu idle, from the front and from behind."""
    cells = []
    for view, moment in ((FRONT, 0.45), (BACK, 0.45)):
        for name in names:
            small_stage()
            stage.copy_along(stage.load(STREET), [40.0 * i for i in range(1, 3)])
            objects = rider(name)
            stage.move(objects, (0, 0, RIDER_Z))
            play(objects, 'Character_Select', moment * 2.4)
            cells.append(shoot((0, 0, RIDER_Z), view, f'scratch_sheet_{len(cells)}.png'))
    sheet(cells, len(names), 'characters_front_back.png')


def game(names):
    """From the run camera, riding and pushing; and on the start tile from the hub's camera."""
    cells = []
    for name in names:
        small_stage()
        stage.copy_along(stage.load(STREET), [40.0 * i for i in range(1, 4)])
        objects = rider(name, riding=True)
        stage.move(objects, (0, 0, RIDER_Z))
        play(objects, 'Ride', 0.0)
        cells.append(shoot((0, 0, RIDER_Z), CHASE, f'scratch_game_{len(cells)}.png'))
    for name in names:
        small_stage()
        stage.move(stage.load(START), (0, 0, -START_CELL))
        objects = rider(name, riding=True)
        for obj in objects:
            if obj.parent is None:
                obj.rotation_mode = 'XYZ'
                obj.rotation_euler[2] -= MENU_YAW * 3.14159265 / 180     # game yaw right is Blender's -z turn
        stage.move(objects, MENU_RIDER)
        play(objects, 'Character_Select', 0.7)
        stage.camera(MENU_EYE, *MENU_TURN, 45.0)
        cells.append(stage.render(f'scratch_game_{len(cells)}.png'))
    sheet(cells, len(names), 'characters_game.png')


def clips(name):
    """Moments of every clip, a row a clip from its first pose to its last, seen from ahead and to the
    side; the helicopter, the rocket and the glider with the clips that ride them."""
    small_stage(CLIP_CELL)
    objects = rider(name)
    stage.copy_along(stage.load(STREET), [40.0])
    stage.move(objects, (0, 0, RIDER_Z))
    names = [clip for clip, *_ in TABLE]
    gear = {}
    for model in sorted({m for m, _ in GEAR.values()}):
        gear[model] = stage.load(model)
        stage.move(gear[model], (0, 0, RIDER_Z))
    cells = []
    for clip in names:
        length = clip_length(clip)
        for model, things in gear.items():
            for obj in things:
                spent = clip == 'DeathRocketEnd' and obj.name.startswith('Rocket')    # the game hides it then
                obj.hide_render = GEAR.get(clip, (None,))[0] != model or obj.get('render') in (False, 0) or spent
        for k in range(CLIP_FRAMES):
            seconds = length * k / (CLIP_FRAMES - 1)
            play(objects, clip, seconds)
            if clip in GEAR:
                play(gear[GEAR[clip][0]], GEAR[clip][1], seconds)
            view = CRASH if clip.startswith('Hit') else AHEAD
            cells.append(shoot((0, 0, RIDER_Z), view, f'scratch_clips_{name}_{len(cells)}.png'))
    sheet(cells, CLIP_FRAMES, f'clips_{name.replace(" ", "_")}.png', CLIP_CELL)
    print('CLIPS', ', '.join(names))


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else ['sheet']
    mode, names = args[0], args[1:] or list(ROSTER)
    if mode == 'sheet':
        front_and_back(names)
    elif mode == 'game':
        game(names)
    else:
        clips(names[0] if args[1:] else 'Surfer Dude')


main()
