"""Checks on the committed assets that the game relies on; they need no Blender.

    python3 -m unittest discover -s art/tests -t art
"""
import os
import shutil
import subprocess
import unittest

from kit.paths import resource

from .assets import atlas, bounds, floats, model, node, triangles

TILE = 'Env/SkateTiles/Tile_Grass_Hills'
RIDER = 'Characters/Skate Characters/Surfer Dude'
BOARD = 'Skateboards/GraffitiBoard'
CLIPS = {'Ride', 'Character_Select', 'Jump', 'Duck'}


class StreetTile(unittest.TestCase):
    def setUp(self):
        self.doc, self.blob = model(TILE)

    def test_road_collider_spans_the_tile_without_holes(self):
        road = node(self.doc, 'Road')
        self.assertEqual(road['extras'], {'collider': 'box', 'render': False, 'layer': 14})
        low, high = bounds(self.doc, road['mesh'])
        self.assertLessEqual(low[0], -5.0)
        self.assertGreaterEqual(high[0], 5.0)
        self.assertAlmostEqual(high[1], 0.0, places=4)
        self.assertLessEqual(low[2], 0.0)
        self.assertGreaterEqual(high[2], 40.0)

    def test_scenery_stays_inside_its_40_and_the_budget(self):
        street = node(self.doc, 'Street')
        low, high = bounds(self.doc, street['mesh'])
        # window frames on an end wall may stand proud of it, hidden in the neighbour's house
        self.assertGreaterEqual(low[2], -0.1)
        self.assertLessEqual(high[2], 40.1)
        self.assertLessEqual(triangles(self.doc) - 12, 10000)

    def test_colours_carry_a_finish_and_are_never_black(self):
        primitive = self.doc['meshes'][node(self.doc, 'Street')['mesh']]['primitives'][0]
        self.assertEqual(self.doc['accessors'][primitive['attributes']['COLOR_0']]['type'], 'VEC4')
        colours = floats(self.doc, self.blob, primitive['attributes']['COLOR_0'])
        self.assertGreater(min(max(c[:3]) for c in colours), 0.02)
        self.assertTrue(all(0.0 <= c[3] <= 1.0 for c in colours))


class RiderAndBoard(unittest.TestCase):
    def setUp(self):
        self.rider, _ = model(RIDER)
        self.board, _ = model(BOARD)

    def test_both_play_the_same_clips(self):
        for doc in (self.rider, self.board):
            self.assertTrue(CLIPS <= {a['name'] for a in doc['animations']})
        lengths = lambda doc: {a['name']: max(doc['accessors'][s['input']]['max'][0] for s in a['samplers'])
                               for a in doc['animations']}
        board, rider = lengths(self.board), lengths(self.rider)
        for clip in CLIPS:
            self.assertAlmostEqual(board[clip], rider[clip], places=3)

    def test_budget_outline_and_skin(self):
        self.assertLessEqual(triangles(self.rider) + triangles(self.board), 3600)
        body = node(self.rider, 'Body')
        self.assertIs(body['extras'].get('outline'), True)
        self.assertIn('skin', body)
        self.assertEqual(len(self.rider['skins']), 1)

    def test_origin_is_where_the_wheels_meet_the_road(self):
        low, high = bounds(self.board, node(self.board, 'GraffitiBoard')['mesh'])
        self.assertAlmostEqual(low[1], 0.0, delta=0.01)
        low, high = bounds(self.rider, node(self.rider, 'Body')['mesh'])
        self.assertAlmostEqual(high[1] - low[1], 1.1, delta=0.08)


class Screens(unittest.TestCase):
    def test_frames_fit_the_picture_and_slices_fit_their_frames(self):
        doc, width, height = atlas('UI/Common')
        frames = doc['frames']
        for name in ('ButtonGreen', 'ButtonGreenPressed', 'ButtonPause', 'Coin', 'Panel'):
            self.assertIn(name, frames)
        boxes = []
        for name, f in frames.items():
            self.assertLessEqual(f['x'] + f['w'], width, name)
            self.assertLessEqual(f['y'] + f['h'], height, name)
            if 'border' in f:
                left, bottom, right, top = f['border']
                self.assertLess(left + right, f['w'], name)
                self.assertLess(top + bottom, f['h'], name)
            boxes.append((f['x'], f['y'], f['x'] + f['w'], f['y'] + f['h'], name))
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                apart = a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]
                self.assertTrue(apart, f'{a[4]} overlaps {b[4]}')

    def test_font_ships_with_its_licence(self):
        self.assertTrue(os.path.exists(resource('Fonts/Quicksand-Bold', '.ttf')))
        self.assertTrue(os.path.exists(resource('Fonts/Quicksand-OFL', '.txt')))


@unittest.skipUnless(shutil.which('sox'), 'needs sox to decode')
class Sound(unittest.TestCase):
    def test_click_is_short_unclipped_and_silent_at_its_ends(self):
        path = resource('Audio/ButtonClick', '.ogg')
        text = subprocess.run(['sox', path, '-t', 'dat', '-'], capture_output=True, text=True, check=True).stdout
        samples = [float(line.split()[1]) for line in text.splitlines() if not line.startswith(';')]
        self.assertLess(len(samples) / 44100, 0.25)
        self.assertLess(max(abs(s) for s in samples), 0.95)
        self.assertLess(abs(samples[0]), 0.01)
        self.assertLess(abs(samples[-1]), 0.01)


if __name__ == '__main__':
    unittest.main()
