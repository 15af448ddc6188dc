"""Previews the UI/Common atlas as the screens use it: sliced sprites at several sizes over a street.

    python3 art/preview/ui.py [BACKGROUND.png]

Writes art/out/ui.png. Slicing is done the way the game does it: corners kept, edges and middle stretched.
"""
import json
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit.paths import OUT, resource  # noqa: E402

ATLAS = 'UI/Common'
PICTURE = 'ui_atlas.png'      # rsvg loads pictures only from beside the SVG, so the atlas is copied there
W, H = 540, 960
INK = '#2A1B52'
LAYOUT = [   # sprite, x, y, w, h, label, label size
    ('ButtonGreen', 110, 726, 320, 94, 'PLAY', 58),
    ('ButtonGreenPressed', 60, 840, 200, 80, 'OK', 36),
    ('ButtonPink', 290, 840, 190, 80, 'SHOP', 36),
    ('ButtonPause', 16, 20, 72, 72, None, 0),
    ('Pill', 300, 28, 220, 52, '128,450', 34),
    ('Pill', 380, 90, 140, 44, '312', 28),
    ('Coin', 478, 86, 52, 52, None, 0),
    ('Panel', 60, 300, 420, 300, 'PAUSED', 48),
]


def png_size(path):
    with open(path, 'rb') as f:
        return struct.unpack('>II', f.read(24)[16:24])


def patch(size, frame, source, target):
    """Part `source` (x, y, w, h) of a frame, drawn into `target` of the screen."""
    sx, sy, sw, sh = source
    dx, dy, dw, dh = target
    if min(sw, sh, dw, dh) <= 0:
        return ''
    return (f'<svg x="{dx}" y="{dy}" width="{dw}" height="{dh}" preserveAspectRatio="none" '
            f'viewBox="{frame["x"] + sx} {frame["y"] + sy} {sw} {sh}">'
            f'<image href="{PICTURE}" width="{size[0]}" height="{size[1]}"/></svg>')


def sliced(size, frame, x, y, w, h, scale):
    """Nine patches; borders are atlas pixels, shown at 1/scale."""
    left, bottom, right, top = frame.get('border', (0, 0, 0, 0))
    cols = [(0, left, left / scale), (left, frame['w'] - left - right, w - (left + right) / scale),
            (frame['w'] - right, right, right / scale)]
    rows = [(0, top, top / scale), (top, frame['h'] - top - bottom, h - (top + bottom) / scale),
            (frame['h'] - bottom, bottom, bottom / scale)]
    out, dy = '', y
    for sy, sh, dh in rows:
        dx = x
        for sx, sw, dw in cols:
            out += patch(size, frame, (sx, sy, sw, sh), (dx, dy, dw, dh))
            dx += dw
        dy += dh
    return out


def label(text, x, y, size):
    """Heavy rounded type with the ink outline, as the screens draw it."""
    style = f'font-family:Quicksand;font-weight:700;font-size:{size}px;text-anchor:middle'
    outline = f'stroke="{INK}" stroke-width="{size * 0.2 + 2.5}" stroke-linejoin="round"'
    return (f'<text x="{x}" y="{y}" style="{style}" fill="{INK}" {outline}>{text}</text>'
            f'<text x="{x}" y="{y}" style="{style}" fill="#fff">{text}</text>')


def main():
    background = sys.argv[1] if len(sys.argv) > 1 else os.path.join(OUT, 'tile_centre.png')
    os.makedirs(OUT, exist_ok=True)
    shutil.copyfile(resource(ATLAS, '.png'), os.path.join(OUT, PICTURE))
    size = png_size(os.path.join(OUT, PICTURE))
    with open(resource(ATLAS, '.json'), encoding='utf-8') as f:
        atlas = json.load(f)
    frames, scale = atlas['frames'], atlas.get('scale', 1)
    body = f'<image href="{os.path.basename(background)}" width="{W}" height="{H}"/>'
    for name, x, y, w, h, words, words_size in LAYOUT:
        body += sliced(size, frames[name], x, y, w, h, scale)
        if words:
            body += label(words, x + w / 2, y + h / 2 + words_size * 0.3, words_size)
    source, picture = os.path.join(OUT, 'ui.svg'), os.path.join(OUT, 'ui.png')
    with open(source, 'w', encoding='utf-8') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">{body}</svg>')
    subprocess.run(['rsvg-convert', '-o', picture, source], check=True)
    print('PREVIEW', picture)


main()
