"""Several models of one family made in one Blender run, which is far cheaper than a run each.

The runner writes the asset's own model; every other member is written beside it, from an empty scene
of its own, so that each file comes out as it would alone.
"""
import os
import sys

from .export import write_glb
from .runner import empty_scene


def _output():
    return sys.argv[sys.argv.index('--') + 1:][1]


def build_family(members, own):
    """`members` maps file names (without folder and extension) to build functions; `own` is the one the
    runner writes, and is built last so that it is what the scene holds when this returns."""
    folder = os.path.dirname(_output())
    for name, make in members.items():
        if name == own:
            continue
        empty_scene()
        make()
        for mesh, count in write_glb(os.path.join(folder, name + '.glb')).items():
            print(f'TRIANGLES {name}:{mesh} {count}')
    empty_scene()
    members[own]()
