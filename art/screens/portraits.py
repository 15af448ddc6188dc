"""UI/Portraits: the selection screen's pictures of every rider and board, rendered from the shipped
models under the game's look by Blender (art/portraits/render.py), framed as cards.

    python3 -m screens.portraits RESOURCES      (from art/; needs blender on PATH)

PORTRAITS_FROM=FOLDER packs renders made before instead of rendering again.
"""
import base64
import os
import shutil
import subprocess
import sys
import tempfile

from . import atlas
from . import sprites as s

NAME = 'UI/Portraits'
WIDTH = 1024
SIZE = 100                      # design pixels: the renders are 200 across
ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NAMES = [f'Character{n}' for n in range(11)] + [f'Board{n}' for n in range(16)]


def render(folder):
    blender = shutil.which('blender') or sys.exit('blender is not on PATH')
    script = os.path.join(ART, 'portraits', 'render.py')
    subprocess.run([blender, '-b', '--factory-startup', '--python-exit-code', '1', '-P', script, '--', folder],
                   check=True, cwd=ART, capture_output=True)


def portrait(name, folder):
    with open(os.path.join(folder, name + '.png'), 'rb') as f:
        data = base64.b64encode(f.read()).decode('ascii')
    body = f'<image width="{SIZE}" height="{SIZE}" href="data:image/png;base64,{data}"/>'
    return s.Sprite(name, SIZE, SIZE, body)


def sheet(folder):
    return [portrait(name, folder) for name in NAMES]


def main():
    given = os.environ.get('PORTRAITS_FROM')
    if given:
        atlas.main(NAME, sheet(given), WIDTH)
        return
    with tempfile.TemporaryDirectory() as scratch:
        render(scratch)
        atlas.main(NAME, sheet(scratch), WIDTH)


if __name__ == '__main__':
    main()
