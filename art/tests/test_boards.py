"""Every board and glider of the catalogue, read from its file as the game loads it.

A board plays the rider's clips under the rider's feet, so it must have every one of them at the rider's
length; its shaped parts must keep off the deck where the feet stand and out from under it where a grind
rail runs. A glider hangs its control bar where the rider's hands reach in the glide and grows out of
nothing in "Open" and shrinks back to nothing in "Close", since the game shows it on the first and hides
it after the last.
"""
import glob
import os
import unittest

from kit.paths import RESOURCES

from .assets import clip_lengths, floats, model, points, triangles

BOARDS = ('GraffitiBoard', 'FlameBoard', 'CatBoard', 'JellyfishBoard', 'SkullsBoard', 'RainbowBoard',
          'CactusBoard', 'HotDogBoard', 'HotDogWithFaceBoard', 'FeatherBoard', 'EagleBoard', 'RVBoard',
          'RocketBoard', 'SharkBoard', 'BussinessSharkBoard', 'MoneySharkBoard')
GLIDERS = ('Boy', 'Eric', 'Girl', 'Ninja', 'Cheetah', 'Daredevil', 'Hipster', 'Robot', 'Sam', 'Monkey', 'Sasha',
           'Corey', 'Wrestler', 'Thrashling', 'Footballer', 'Santa')
RIDER = 'Characters/Skate Characters/Surfer Dude'
BOARD_BUDGET, GLIDER_BUDGET, RIDER_AND_BOARD = 600, 600, 3600

DECK_TOP, DECK_BOTTOM = 0.14, 0.108
FEET = ((0.07, 0.27), (-0.25, -0.13))      # along the deck, where the soles stand in the ride
SOLE_HALF_WIDTH = 0.1
RAIL = (-0.2, 0.2, 0.1)                     # between the trucks, either side of the middle
BAR_ENDS = ((-0.4, 1.22, 0.22), (0.4, 1.22, 0.22))   # the control bar, beyond the rider's grips
BAR_RADIUS = 0.03
SHUT = 0.01                                 # the glider's scale when it is shown or hidden


def board(name):
    return model('Skateboards/' + name)


def glider(name):
    return model('Gliders/Handglider_' + name)


def mesh_points(doc, blob):
    return [p for i in range(len(doc['meshes'])) for p in points(doc, blob, i)]


def characters():
    folder = os.path.join(RESOURCES, 'Characters', 'Skate Characters')
    return sorted(os.path.relpath(p, RESOURCES)[:-4] for p in glob.glob(os.path.join(folder, '*.glb')))


class Boards(unittest.TestCase):
    def test_every_board_plays_exactly_the_riders_clips_for_as_long(self):
        rider = clip_lengths(model(RIDER)[0])
        for name in BOARDS:
            own = clip_lengths(board(name)[0])
            self.assertEqual(set(own), set(rider), name)
            for clip, length in rider.items():
                self.assertAlmostEqual(own[clip], length, places=3, msg=f'{name} {clip}')

    def test_the_wheels_meet_the_road_at_the_origin(self):
        for name in BOARDS:
            lowest = min(p[1] for p in mesh_points(*board(name)))
            self.assertAlmostEqual(lowest, 0.0, delta=0.005, msg=name)

    def test_nothing_stands_where_the_feet_go_or_hangs_where_a_rail_runs(self):
        start, end, half = RAIL
        for name in BOARDS:
            for x, y, z in mesh_points(*board(name)):
                if abs(x) < SOLE_HALF_WIDTH and any(a <= z <= b for a, b in FEET):
                    self.assertLess(y, DECK_TOP + 0.012, f'{name} stands in the feet at {x:.2f}, {y:.2f}, {z:.2f}')
                if abs(x) < half and start <= z <= end:
                    self.assertGreater(y, DECK_BOTTOM - 0.01, f'{name} hangs into the rail at {z:.2f}')

    def test_budgets_hold_with_every_rider(self):
        counts = {name: triangles(board(name)[0]) for name in BOARDS}
        for name, count in counts.items():
            self.assertLessEqual(count, BOARD_BUDGET, name)
        heaviest = max(counts.values())
        for rider in characters():
            self.assertLessEqual(triangles(model(rider)[0]) + heaviest, RIDER_AND_BOARD, rider)


class Gliders(unittest.TestCase):
    def test_every_glider_opens_flies_and_closes(self):
        for name in GLIDERS:
            lengths = clip_lengths(glider(name)[0])
            self.assertEqual(set(lengths), {'Open', 'Fly', 'Close'}, name)
            self.assertAlmostEqual(lengths['Open'], 0.4, delta=0.02, msg=name)
            self.assertAlmostEqual(lengths['Close'], 0.4, delta=0.02, msg=name)
            self.assertGreater(lengths['Fly'], 1.0, name)

    def test_the_bar_hangs_where_the_riders_hands_are(self):
        for name in GLIDERS:
            found = mesh_points(*glider(name))
            for end in BAR_ENDS:
                near = min(sum((a - b) ** 2 for a, b in zip(p, end)) ** 0.5 for p in found)
                self.assertLess(near, BAR_RADIUS, f'{name} {end}')

    def test_it_grows_out_of_nothing_and_shrinks_back(self):
        for name in GLIDERS:
            doc, blob = glider(name)
            scales = _scales(doc, blob, 'Glider')
            self.assertLess(max(scales['Open'][0]), SHUT, name)
            self.assertLess(max(scales['Close'][-1]), SHUT, name)
            self.assertAlmostEqual(min(scales['Open'][-1]), 1.0, delta=0.01, msg=name)
            self.assertAlmostEqual(min(scales['Fly'][0]), 1.0, delta=0.01, msg=name)

    def test_budget(self):
        for name in GLIDERS:
            self.assertLessEqual(triangles(glider(name)[0]), GLIDER_BUDGET, name)


def _scales(doc, blob, joint):
    """clip -> the keyed scales of the joint, first to last."""
    joints = {i for skin in doc.get('skins', []) for i in skin['joints'] if doc['nodes'][i].get('name') == joint}
    out = {}
    for animation in doc['animations']:
        for channel in animation['channels']:
            if channel['target']['node'] in joints and channel['target']['path'] == 'scale':
                sampler = animation['samplers'][channel['sampler']]
                out[animation['name']] = floats(doc, blob, sampler['output'])
    return out


if __name__ == '__main__':
    unittest.main()
