"""Contact sheets: rendered pictures laid out in a grid, in Blender alone (no imaging library needed)."""
import os

import bpy
import numpy

from kit.paths import OUT

GAP = 6
PAPER = (0.16, 0.11, 0.3, 1.0)


def tile(paths, columns, file_name):
    """Lay the pictures at `paths` (all one size) in rows of `columns`, in reading order."""
    pictures = [bpy.data.images.load(p) for p in paths]
    width, height = pictures[0].size
    rows = -(-len(pictures) // columns)
    sheet = numpy.empty((rows * (height + GAP) + GAP, columns * (width + GAP) + GAP, 4), numpy.float32)
    sheet[:] = PAPER
    for k, picture in enumerate(pictures):
        row, column = divmod(k, columns)
        pixels = numpy.array(picture.pixels[:], numpy.float32).reshape(height, width, 4)
        top = sheet.shape[0] - GAP - row * (height + GAP)     # Blender's rows run bottom up
        left = GAP + column * (width + GAP)
        sheet[top - height:top, left:left + width] = pixels
        bpy.data.images.remove(picture)
    out = bpy.data.images.new(file_name, sheet.shape[1], sheet.shape[0])
    out.pixels = sheet.ravel()
    path = os.path.join(OUT, file_name)
    out.filepath_raw, out.file_format = path, 'PNG'
    out.save()
    print('SHEET', path)
    return path
