"""Blender entry point: builds one model module into one .glb.

    blender -b --factory-startup --python-exit-code 1 -P art/kit/runner.py -- MODULE OUTPUT.glb

MODULE (such as models.street.tile_grass_hills) has build(), which adds the model's objects to an
empty scene.
"""
import importlib
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402

from kit.export import write_glb  # noqa: E402

FPS = 30
SEED = 7


def empty_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS
    random.seed(SEED)


def main():
    module, output = sys.argv[sys.argv.index('--') + 1:][:2]
    empty_scene()
    importlib.import_module(module).build()
    counts = write_glb(output)
    for name, count in counts.items():
        print(f'TRIANGLES {name} {count}')


if __name__ == '__main__':
    main()
