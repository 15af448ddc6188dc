"""The catalogue's characters as the game loads them: each at its path on the one skeleton, playing
every clip that the game plays at the board's lengths with its feet on the deck and its push on the
road, with the parts the game hides by name, and within the budget with any board."""
import glob
import os
import unittest

from kit.paths import RESOURCES
from models.characters import FOLDER, ROSTER

from .assets import Poser, apply, bounds, clip_lengths, invert, model, multiply, node, triangles

BOARD = 'Skateboards/GraffitiBoard'
RIDER = f'{FOLDER}/Surfer Dude'
BUDGET = 3600                       # a rider with its board
DECK_TOP = 0.14
DUCKING_RIDER = 0.95                # the lowest bar a rider ducks under
MESHES = ('Body', 'HatHair', 'Cape', 'OptionalItem')
# clips in which both feet ride the deck all through; the lane changes and landings as well as these
ON_DECK = ('SkateLoop2', 'MoveLeft', 'MoveRight', 'Jump', 'JumpDrop', 'JumpLand', 'Duck', 'Stumble',
           'GrindStart', 'Grind', 'MegaRampFly', 'Chopper', 'Chopper_Idle')
# clips whose feet stand elsewhere on the deck, each foot held to its own first place: across the board in
# the menus, and the front foot while the back one pushes
OWN_PLACE = {'Character_Select': ('FootL', 'FootR'), 'Ride': ('FootL',)}
SLIP = 0.02                         # how far a sole may shift on the deck
# every clip that the rider's animation plays by name, on the character and on the board alike
GAME_CLIPS = {'Ride', 'SkateLoop2', 'MoveLeft', 'MoveRight', 'Jump', 'Jetpack', 'JumpDrop', 'JumpLand', 'Duck',
              'Stumble', 'HitLarge', 'HitMoving', 'HitJump', 'HitDuck', 'GrindStart', 'Grind', 'MegaRampFly',
              'Chopper', 'Chopper_Idle', 'DeathRocketStart', 'DeathRocketRide', 'DeathRocketEnd', 'Character_Select'}
BETWEEN_KEYS = 0.035                # on the frames between the board's keys, every other frame
BALL = (0.0, -0.085, 0.09)          # the ball of the foot from the ankle, game space, where a push presses
ON_ROAD = 0.015                     # how near the road a pressing ball of the foot comes
STRIDE = 0.15                       # how far back along the road a push drives at the least
MENU_STANCE = 0.2                   # the left ankle this far left of the right one, standing across the board


def characters():
    return {name: model(f'{FOLDER}/{name}') for name in ROSTER}


def skeleton(doc):
    """Joint name -> parent joint name, of the model's one skin."""
    joints = [doc['nodes'][j] for j in doc['skins'][0]['joints']]
    names = {id(n): n['name'] for n in joints}
    parent = {}
    for n in joints:
        for c in n.get('children', []):
            if id(doc['nodes'][c]) in names:
                parent[doc['nodes'][c]['name']] = n['name']
    return {n['name']: parent.get(n['name']) for n in joints}


class Roster(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.docs = characters()
        cls.board = model(BOARD)[0]

    def test_every_character_is_at_its_path_on_the_one_skeleton(self):
        self.assertEqual(len(ROSTER), 11)
        standard = skeleton(model(RIDER)[0])
        self.assertEqual(len(standard), 16)
        for name, (doc, _) in self.docs.items():
            self.assertEqual(skeleton(doc), standard, name)
            self.assertEqual(len(doc['skins']), 1, name)

    def test_the_game_finds_its_bones_and_parts(self):
        for name, (doc, _) in self.docs.items():
            names = {n.get('name') for n in doc['nodes']}
            self.assertTrue({'Head', 'Chest', 'Body'} <= names, name)
            for mesh in MESHES:
                if mesh in names:
                    part = node(doc, mesh)
                    self.assertIn('skin', part, f'{name} {mesh}')
                    self.assertIs(part['extras'].get('outline'), True, f'{name} {mesh}')
        found = lambda part: [n for n, (doc, _) in self.docs.items() if part in {x.get('name') for x in doc['nodes']}]
        self.assertTrue(found('HatHair') and found('Cape') and found('OptionalItem'))

    def test_every_clip_at_the_boards_length(self):
        board = clip_lengths(self.board)
        self.assertEqual(set(board), GAME_CLIPS)
        for name, (doc, _) in self.docs.items():
            own = clip_lengths(doc)
            self.assertEqual(set(own), set(board), name)
            for clip, seconds in board.items():
                self.assertAlmostEqual(own[clip], seconds, places=3, msg=f'{name} {clip}')

    def test_within_budget_with_any_board(self):
        boards = [os.path.relpath(p, RESOURCES)[:-4] for p in glob.glob(os.path.join(RESOURCES, 'Skateboards', '*.glb'))]
        heaviest = max(triangles(model(b)[0]) for b in boards)
        for name, (doc, _) in self.docs.items():
            self.assertLessEqual(triangles(doc) + heaviest, BUDGET, name)

    def test_about_a_metre_ten_and_they_differ_in_height(self):
        heights = {}
        for name, (doc, _) in self.docs.items():
            lows, highs = zip(*(bounds(doc, node(doc, m)['mesh']) for m in ('Body', 'HatHair')
                                if m in {n.get('name') for n in doc['nodes']}))
            heights[name] = max(h[1] for h in highs) - min(low[1] for low in lows)
            self.assertTrue(0.95 <= heights[name] <= 1.35, f'{name}: {heights[name]:.2f}')
        self.assertGreater(max(heights.values()) - min(heights.values()), 0.12)


class Feet(unittest.TestCase):
    """The board plays the same clips, so a sole must keep its place on the deck wherever the deck goes."""

    @classmethod
    def setUpClass(cls):
        cls.board = Poser(*model(BOARD))
        cls.rest = cls.board.world('Board')

    def on_deck(self, rider, clip, key, foot):
        """The ankle in the deck's own frame at that key."""
        deck = self.board.world('Board', clip, key)
        moved = invert(multiply(deck, invert(self.rest)))
        return apply(moved, [m[3] for m in rider.world(foot, clip, key)[:3]])

    def test_the_soles_stay_on_the_deck(self):
        slips = []
        for name in ROSTER:
            rider = Poser(*model(f'{FOLDER}/{name}'))
            for foot in ('FootL', 'FootR'):
                home = self.on_deck(rider, 'Ride', 0, foot)
                ankle = home[1] - DECK_TOP
                self.assertTrue(0.05 < ankle < 0.12, f'{name} {foot} stands {ankle:.3f} over the deck')
                clips = [(clip, home) for clip in ON_DECK]
                clips += [(clip, self.on_deck(rider, clip, 0, foot)) for clip, feet in OWN_PLACE.items() if foot in feet]
                for clip, place in clips:
                    for key in range(len(rider.times(clip))):
                        off = max(abs(a - b) for a, b in zip(self.on_deck(rider, clip, key, foot), place))
                        if off > (BETWEEN_KEYS if key % 2 else SLIP):
                            slips.append(f'{name} {clip} {foot} key {key}: {off:.3f}')
        self.assertEqual(slips, [])

    def test_the_push_drives_the_back_foot_along_the_road(self):
        for name in ROSTER:
            rider = Poser(*model(f'{FOLDER}/{name}'))
            rest = rider.world('FootR')
            ball = [rest[0][3] - BALL[0], rest[1][3] + BALL[1], rest[2][3] + BALL[2]]      # glTF x is mirrored
            path = [apply(multiply(rider.world('FootR', 'Ride', k), invert(rest)), ball)
                    for k in range(len(rider.times('Ride')))]
            pressing = [z for _, y, z in path if abs(y) < ON_ROAD]
            self.assertTrue(pressing, f'{name}: the push never reaches the road, lowest {min(p[1] for p in path):.3f}')
            self.assertGreater(max(pressing) - min(pressing), STRIDE, name)

    def test_the_legs_do_not_cross_in_the_menus(self):
        for name in ROSTER:
            rider = Poser(*model(f'{FOLDER}/{name}'))
            for key in range(len(rider.times('Character_Select'))):
                left, right = (-rider.world(foot, 'Character_Select', key)[0][3] for foot in ('FootL', 'FootR'))
                self.assertGreater(right - left, MENU_STANCE, f'{name} key {key}')

    def test_every_head_passes_under_the_duck_bar(self):
        for name in ROSTER:
            doc, blob = model(f'{FOLDER}/{name}')
            rider = Poser(doc, blob)
            top = max(bounds(doc, node(doc, m)['mesh'])[1][1] for m in ('Body', 'HatHair')
                      if m in {n.get('name') for n in doc['nodes']})
            above_head = top - rider.world('Head')[1][3]
            lowest = min(rider.world('Head', 'Duck', k)[1][3] for k in range(len(rider.times('Duck'))))
            self.assertLess(lowest + above_head, DUCKING_RIDER, name)


if __name__ == '__main__':
    unittest.main()
