"""Previews a street tile in a row of its copies from the game's cameras.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/tile.py -- [NAME]

Writes art/out/tile_*.png: the chase camera in the middle and the side lanes, a double jump, a glide.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from preview import stage  # noqa: E402

TILE = 'Env/SkateTiles/Tile_Grass_Hills'
LENGTH = 40.0
COPIES = 5
CHASE_HEIGHT, CHASE_BACK = 1.89, 3.6
VIEWS = {                       # name: (rider x, camera height over the road, fov)
    'centre': (0.0, CHASE_HEIGHT, 45.0),
    'left': (-1.5, CHASE_HEIGHT, 45.0),
    'right': (1.5, CHASE_HEIGHT, 45.0),
    'jump': (0.0, CHASE_HEIGHT + 2.08, 45.0),
    'glide': (0.0, CHASE_HEIGHT + 6.9, 65.0),
}


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    name = args[0] if args else TILE
    stage.empty_stage()
    tile = stage.load(name)
    stage.copy_along(tile, [LENGTH * i for i in range(-1, COPIES)])
    rider_z = 30.0   # mid-tile, so the seam at 40 passes through the view
    for view, (x, height, fov) in VIEWS.items():
        stage.camera((x, height, rider_z - CHASE_BACK), fov=fov)
        stage.render(f'tile_{view}.png')


main()
