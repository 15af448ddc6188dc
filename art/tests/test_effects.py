"""Checks on the particles' pictures, read as the game reads them.

    python3 -m unittest discover -s art/tests -t art
"""
import os
import unittest

from effects import particles
from kit.paths import RESOURCES
from screens import png

SOLID = 200      # a shape must reach this alpha somewhere, or it draws as a faint smear


class ParticlePictures(unittest.TestCase):
    def test_each_shape_is_committed_as_drawn(self):
        for name, shape in particles.SHAPES.items():
            with self.subTest(name=name):
                kept = png.read(os.path.join(RESOURCES, particles.FOLDER, name + '.png'))
                self.assertEqual(kept.rows, particles.picture(shape).rows)

    def test_each_shape_fades_inside_a_clear_edge(self):
        size = particles.SIZE
        for name, shape in particles.SHAPES.items():
            with self.subTest(name=name):
                picture = particles.picture(shape)
                self.assertEqual(picture.region_alpha(0, 0, size, 1), 0)
                self.assertEqual(picture.region_alpha(0, size - 1, size, 1), 0)
                self.assertEqual(picture.region_alpha(0, 0, 1, size), 0)
                self.assertEqual(picture.region_alpha(size - 1, 0, 1, size), 0)
                # the ring just inside the clear edge is near-clear too: no hard square shows
                self.assertLess(picture.region_alpha(1, 1, size - 2, 1), 64)
                self.assertLess(picture.region_alpha(1, size - 2, size - 2, 1), 64)
                self.assertGreaterEqual(picture.region_alpha(0, 0, size, size), SOLID)


if __name__ == '__main__':
    unittest.main()
