"""Checks on every sprite atlas under UI/, read the way the game reads them.

    python3 -m unittest discover -s art/tests -t art
"""
import glob
import json
import os
import random
import tempfile
import unittest

from kit.paths import RESOURCES
from screens import png

LIMIT = 2048
PIXELS_PER_UNIT = 960        # drawn at twice the 540 x 960 design
# Frames that are swapped for each other in place, so they must match in size and slicing.
PARTNERS = (('Pressed', ''), ('Track', ''))


def atlases():
    found = sorted(glob.glob(os.path.join(RESOURCES, 'UI', '*.json')))
    return [os.path.relpath(path, RESOURCES)[:-len('.json')] for path in found]


def load(name):
    with open(os.path.join(RESOURCES, name + '.json'), encoding='utf-8') as f:
        doc = json.load(f)
    return doc, png.read(os.path.join(RESOURCES, name + '.png'))


def ring(frame):
    """The one-pixel band just outside a frame, as (x, y, w, h) strips."""
    x, y, w, h = frame['x'], frame['y'], frame['w'], frame['h']
    return [(x - 1, y - 1, w + 2, 1), (x - 1, y + h, w + 2, 1), (x - 1, y, 1, h), (x + w, y, 1, h)]


class Atlases(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.loaded = {name: load(name) for name in atlases()}

    def test_every_atlas_is_found(self):
        self.assertIn('UI/Common', self.loaded)
        self.assertGreater(len(self.loaded), 1)

    def test_pictures_are_within_the_limit_at_twice_the_design(self):
        for name, (doc, picture) in self.loaded.items():
            with self.subTest(name):
                self.assertLessEqual(max(picture.width, picture.height), LIMIT)
                self.assertEqual(doc.get('pixelsPerUnit'), PIXELS_PER_UNIT)

    def test_frames_lie_inside_the_picture_and_slices_inside_their_frames(self):
        for name, (doc, picture) in self.loaded.items():
            for frame_name, f in doc['frames'].items():
                with self.subTest(f'{name} {frame_name}'):
                    self.assertTrue(f['x'] >= 0 and f['y'] >= 0 and f['w'] > 0 and f['h'] > 0)
                    self.assertLessEqual(f['x'] + f['w'], picture.width)
                    self.assertLessEqual(f['y'] + f['h'], picture.height)
                    if 'border' in f:
                        left, bottom, right, top = f['border']
                        self.assertGreaterEqual(min(f['border']), 0)
                        self.assertLess(left + right, f['w'])
                        self.assertLess(top + bottom, f['h'])

    def test_frames_keep_apart_with_a_transparent_gap(self):
        for name, (doc, picture) in self.loaded.items():
            boxes = sorted((f['x'], f['y'], f['x'] + f['w'], f['y'] + f['h'], n) for n, f in doc['frames'].items())
            for i, a in enumerate(boxes):
                for b in boxes[i + 1:]:
                    apart = a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1]
                    self.assertTrue(apart, f'{name}: {a[4]} touches {b[4]}')
            for frame_name, f in doc['frames'].items():
                with self.subTest(f'{name} {frame_name}'):
                    self.assertEqual(max(picture.region_alpha(*strip) for strip in ring(f)), 0)

    def test_frames_never_come_out_empty(self):
        for name, (doc, picture) in self.loaded.items():
            for frame_name, f in doc['frames'].items():
                with self.subTest(f'{name} {frame_name}'):
                    self.assertGreater(picture.region_alpha(f['x'], f['y'], f['w'], f['h']), 0)

    def test_frames_swapped_in_place_match_in_size_and_slicing(self):
        for name, (doc, _) in self.loaded.items():
            frames = doc['frames']
            for frame_name, f in frames.items():
                for mark, plain in PARTNERS:
                    base = frame_name.replace(mark, plain)
                    if mark in frame_name and base in frames:
                        with self.subTest(f'{name} {frame_name}'):
                            other = frames[base]
                            self.assertEqual((f['w'], f['h'], f.get('border')),
                                             (other['w'], other['h'], other.get('border')))


class Pictures(unittest.TestCase):
    def test_every_row_filter_reads_back_what_was_written(self):
        rng = random.Random(5)
        rows = [bytearray(rng.randrange(256) for _ in range(23 * png.CHANNELS)) for _ in range(7)]
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, 'p.png')
            for kind in range(5):
                with self.subTest(kind):
                    png.write(png.Picture(23, 7, rows), path, kind)
                    self.assertEqual(png.read(path).rows, rows)


if __name__ == '__main__':
    unittest.main()
