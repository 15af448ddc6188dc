"""Contact sheets of every tile and every obstacle, each seen from the run's chase camera.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/sheets.py -- [tiles] [obstacles [chase|close]]

Writes art/out/sheet_tiles.png and art/out/sheet_obstacles_chase.png and _close.png (all without
arguments). A tile stands between its neighbours with the rider at its entry. An obstacle stands alone
in the middle lane of the city straight: once as far ahead of a rider in the next lane as a player first
has to read it, and once close up from the right.
"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

from kit.paths import RESOURCES  # noqa: E402
from preview import sheet, stage  # noqa: E402
from preview.track import BACK_PLANE, CHASE_BACK, CHASE_HEIGHT, lay, rider  # noqa: E402

SCALE = 50                   # percent of the game's 540 x 960
SAMPLES = 8
COLUMNS = 8
RIDER_Z = 30.0
OBSTACLE_AHEAD = 14.0        # about half a second at full speed
TILE_RIDER_Z = 4.0
CITY = 'Env/SkateTiles/Tile_Grass_Hills'
LANE = 1.5
CLOSE_SIDE, CLOSE_HEIGHT, CLOSE_BACK = 1.6, 3.0, 7.0
CLOSE_PITCH, CLOSE_YAW = 18.0, -10.0


def names(folder):
    return sorted(os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(RESOURCES, folder, '*.glb')))


def small():
    scene = bpy.context.scene
    scene.render.resolution_percentage = SCALE
    scene.cycles.samples = SAMPLES


def tile_shot(name):
    stage.empty_stage()
    small()
    lay(name)
    back = stage.load('Env/BackPlane', fog=False)
    rider(TILE_RIDER_Z, 0.0)
    eye = (0.0, CHASE_HEIGHT, TILE_RIDER_Z - CHASE_BACK)
    stage.move(back, (eye[0], eye[1], eye[2] + BACK_PLANE))
    stage.camera(eye)
    return stage.render(f'sheet_tile_{name}.png')


def obstacle_shot(name, view):
    """The chase camera follows a rider in the left lane; the close view looks from the right and
    above, far enough back to take in a whole bus train."""
    stage.empty_stage()
    small()
    stage.copy_along(stage.load(CITY), [40.0 * i for i in range(-1, 3)])
    obstacle = stage.load('Obstacles/' + name)
    stage.move(obstacle, (0, 0, RIDER_Z + OBSTACLE_AHEAD))
    if view == 'chase':
        stage.move(rider(RIDER_Z, 0.0), (-LANE, 0, 0))
        stage.camera((-LANE, CHASE_HEIGHT, RIDER_Z - CHASE_BACK))
    else:
        low, high = extent(obstacle)
        back = max(CLOSE_BACK, (high - low) / 2 + CLOSE_BACK)
        stage.camera((CLOSE_SIDE, CLOSE_HEIGHT, RIDER_Z + OBSTACLE_AHEAD - back), CLOSE_PITCH, CLOSE_YAW)
    return stage.render(f'sheet_obstacle_{view}_{name}.png')


def extent(objects):
    """The lowest and highest game z that the drawn meshes reach."""
    zs = [(o.matrix_world @ Vector(corner)).y for o in objects if o.type == 'MESH' and not o.hide_render
          for corner in o.bound_box]
    return (min(zs), max(zs)) if zs else (0.0, 0.0)


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    if not args or 'tiles' in args:
        tiles = names('Env/SkateTiles')
        print('TILES', ' '.join(tiles))
        sheet.tile([tile_shot(n) for n in tiles], COLUMNS, 'sheet_tiles.png')
    views = [v for v in ('chase', 'close') if v in args] or ['chase', 'close']
    if not args or 'obstacles' in args:
        obstacles = names('Obstacles')
        print('OBSTACLES', ' '.join(obstacles))
        for view in views:
            sheet.tile([obstacle_shot(n, view) for n in obstacles], COLUMNS, f'sheet_obstacles_{view}.png')


if __name__ == '__main__':
    main()
