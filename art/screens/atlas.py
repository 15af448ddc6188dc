"""Packs sprites into one picture drawn at 2x by rsvg-convert, with the JSON that names their frames."""
import json
import math
import os
import shutil
import subprocess
import tempfile

from .svg import document, group

SCALE = 2              # pixels per design pixel, for crisp edges on dense screens
DESIGN_PIXELS_PER_UNIT = 480  # a 540 x 960 design in a view 2 units high
GAP = 2                # pixels between frames, so filtering never bleeds a neighbour in
WIDTH = 512


def _pixels(value):
    return int(math.ceil(value * SCALE))


def pack(sprites, width=WIDTH):
    """Shelf packing, tallest first: {name: (x, y, w, h)} in pixels, and the picture's height."""
    frames, x, y, shelf = {}, GAP, GAP, 0
    for sprite in sorted(sprites, key=lambda s: (-s.height, s.name)):
        w, h = _pixels(sprite.width), _pixels(sprite.height)
        if x + w + GAP > width:
            x, y, shelf = GAP, y + shelf + GAP, 0
        frames[sprite.name] = (x, y, w, h)
        x += w + GAP
        shelf = max(shelf, h)
    height = y + shelf + GAP
    return frames, height + (-height % 4)


def layout(sprites, frames):
    """The atlas as SVG in design pixels; each sprite is clipped to its own frame."""
    body = ''
    for sprite in sprites:
        x, y, w, h = frames[sprite.name]
        clip = f'clip-{sprite.name}'
        body += (f'<clipPath id="{clip}"><rect width="{sprite.width:g}" height="{sprite.height:g}"/></clipPath>'
                 + group(f'<g clip-path="url(#{clip})">{sprite.body}</g>', x / SCALE, y / SCALE))
    return body


def describe(sprites, frames):
    out = {}
    for sprite in sorted(sprites, key=lambda s: s.name):
        x, y, w, h = frames[sprite.name]
        frame = {'x': x, 'y': y, 'w': w, 'h': h}
        if sprite.border:
            frame['border'] = [_pixels(b) for b in sprite.border]
        out[sprite.name] = frame
    return {'frames': out, 'pixelsPerUnit': DESIGN_PIXELS_PER_UNIT * SCALE}


def render(svg_text, png_path):
    converter = shutil.which('rsvg-convert')
    if not converter:
        raise SystemExit('rsvg-convert is not on PATH')
    with tempfile.NamedTemporaryFile('w', suffix='.svg', delete=False) as f:
        f.write(svg_text)
    try:
        subprocess.run([converter, '-o', png_path, f.name], check=True)
    finally:
        os.unlink(f.name)


def write(sprites, png_path, json_path):
    frames, height = pack(sprites)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    render(document(WIDTH, height, layout(sprites, frames), SCALE), png_path)
    with open(json_path, 'w', encoding='utf-8') as f:
        json.dump(describe(sprites, frames), f, indent=1, sort_keys=True)
        f.write('\n')
    return frames
