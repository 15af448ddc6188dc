"""Packs sprites into one picture drawn at 2x by rsvg-convert, with the JSON that names their frames."""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

from . import png
from .svg import document, group

SCALE = 2              # pixels per design pixel, for crisp edges on dense screens
DESIGN_PIXELS_PER_UNIT = 480  # a 540 x 960 design in a view 2 units high
GAP = 2                # pixels between frames, so filtering never bleeds a neighbour in
WIDTH = 512
LIMIT = 2048           # the largest texture every target is sure to take


def _pixels(value):
    return int(math.ceil(value * SCALE))


def _lowest_fit(skyline, w, width):
    """Where a w-wide box rests lowest on the skyline: (top, x), or None."""
    best = None
    for i, (x, _, _) in enumerate(skyline):
        if x + w > width:
            break
        top, reach = 0, x + w
        for sx, sy, sw in skyline[i:]:
            if sx >= reach:
                break
            top = max(top, sy)
        if best is None or top < best[0]:
            best = (top, x)
    return best


def _raise(skyline, x, w, top):
    """The skyline after a box of width w lands at x with its top edge at `top`."""
    out = []
    for sx, sy, sw in skyline:
        left, right = sx, sx + sw
        if right <= x or left >= x + w:
            out.append((sx, sy, sw))
            continue
        if left < x:
            out.append((left, sy, x - left))
        if right > x + w:
            out.append((x + w, sy, right - x - w))
    out.append((x, top, w))
    out.sort()
    merged = [out[0]]
    for sx, sy, sw in out[1:]:
        px, py, pw = merged[-1]
        if py == sy and px + pw == sx:
            merged[-1] = (px, py, pw + sw)
        else:
            merged.append((sx, sy, sw))
    return merged


def pack(sprites, width=WIDTH):
    """Tallest first, each where it rests lowest: {name: (x, y, w, h)} in pixels, and the picture's height.

    Every frame keeps GAP pixels of its own to the right and below, and the picture a GAP margin.
    """
    frames, skyline, room = {}, [(0, 0, width - GAP)], width - GAP
    for sprite in sorted(sprites, key=lambda s: (-_pixels(s.height), -_pixels(s.width), s.name)):
        w, h = _pixels(sprite.width), _pixels(sprite.height)
        fit = _lowest_fit(skyline, w + GAP, room)
        if fit is None:
            raise ValueError(f'{sprite.name} ({w} px) is wider than the atlas')
        top, x = fit
        frames[sprite.name] = (GAP + x, GAP + top, w, h)
        skyline = _raise(skyline, x, w + GAP, top + h + GAP)
    height = GAP + max(top for _, top, _ in skyline)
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
    """rsvg draws the picture; it is written again with one filter for every row (see png.py)."""
    converter = shutil.which('rsvg-convert')
    if not converter:
        raise SystemExit('rsvg-convert is not on PATH')
    with tempfile.TemporaryDirectory() as scratch:
        source, drawn = os.path.join(scratch, 'atlas.svg'), os.path.join(scratch, 'atlas.png')
        with open(source, 'w', encoding='utf-8') as f:
            f.write(svg_text)
        subprocess.run([converter, '-o', drawn, source], check=True)
        png.write(png.read(drawn), png_path)


def write(sprites, png_path, json_path, width=WIDTH):
    names = [s.name for s in sprites]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise ValueError(f'frames named twice: {", ".join(duplicates)}')
    frames, height = pack(sprites, width)
    if width > LIMIT or height > LIMIT:
        raise ValueError(f'{os.path.basename(png_path)} would be {width} x {height}, over {LIMIT}')
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    render(document(width, height, layout(sprites, frames), SCALE), png_path)
    with open(json_path, 'w', encoding='utf-8') as f:
        json.dump(describe(sprites, frames), f, indent=1, sort_keys=True)
        f.write('\n')
    return frames


def main(name, sprites, width=WIDTH):
    """The body of every atlas module: `python3 -m screens.MODULE RESOURCES` writes NAME.png and NAME.json."""
    base = os.path.join(sys.argv[1], name)
    write(sprites, base + '.png', base + '.json', width)
