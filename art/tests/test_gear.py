"""Clips of the rider, its board and what it rides with; the pickups' budgets and what the game finds
on the worn models. Clip lengths follow the rider's moves and the routines that wait on them."""
import unittest

from .assets import clip_lengths, model, scene_nodes, triangles

RIDER = 'Characters/Skate Characters/Surfer Dude'
BOARD = 'Skateboards/GraffitiBoard'
CLIPS = ('Ride', 'SkateLoop2', 'MoveLeft', 'MoveRight', 'Jump', 'Jetpack', 'JumpDrop', 'JumpLand', 'Duck',
         'Stumble', 'HitLarge', 'HitMoving', 'HitJump', 'HitDuck', 'GrindStart', 'Grind', 'MegaRampFly',
         'Chopper', 'Chopper_Idle', 'DeathRocketStart', 'DeathRocketRide', 'DeathRocketEnd', 'Character_Select')
# clip -> (shortest, longest) in seconds
LENGTHS = {
    'Jump': (0.78, 0.86),                 # the jump's 0.83 s flight, keyed on every other frame
    'Duck': (0.61, 0.8),                  # the slide lasts at least its 0.61 s, or the clip
    'MoveLeft': (0.25, 0.6), 'MoveRight': (0.25, 0.6),
    'Stumble': (0.45, 0.55),              # the stumble runs down in 0.5 s
    'JumpLand': (0.2, 0.5), 'GrindStart': (0.2, 0.5),
    'Jetpack': (0.8, 1.1),                # inside a ramp launch of 1.07 s
    'HitLarge': (0.8, 1.6), 'HitMoving': (0.8, 1.6), 'HitJump': (0.8, 1.6), 'HitDuck': (0.8, 1.6),
    'Chopper': (1.15, 1.25),              # the lift starts 1.2 s after the handle is taken
    'DeathRocketStart': (1.2, 1.3),       # the rocket launches after 1.25 s
}
GLIDER = 'Gliders/Handglider_Boy'


class RiderClips(unittest.TestCase):
    def setUp(self):
        self.rider, self.board = clip_lengths(model(RIDER)[0]), clip_lengths(model(BOARD)[0])

    def test_every_clip_is_on_the_rider_and_the_board_with_one_length(self):
        for clip in CLIPS:
            self.assertIn(clip, self.rider)
            self.assertIn(clip, self.board)
            self.assertAlmostEqual(self.rider[clip], self.board[clip], places=3, msg=clip)
            self.assertGreater(self.rider[clip], 0.15, clip)

    def test_lengths_fit_the_moves(self):
        for clip, (shortest, longest) in LENGTHS.items():
            self.assertTrue(shortest <= self.rider[clip] <= longest, f'{clip}: {self.rider[clip]:.2f} s')


class Rides(unittest.TestCase):
    def test_the_helicopter_and_the_rocket_play_in_step_with_the_rider(self):
        rider = clip_lengths(model(RIDER)[0])
        for name, clips in (('Powerups/Helicopter', ('Chopper', 'Chopper_Idle')),
                            ('Powerups/DeathRocket', ('DeathRocketStart', 'DeathRocketRide', 'DeathRocketEnd'))):
            own = clip_lengths(model(name)[0])
            for clip in clips:
                self.assertAlmostEqual(own[clip], rider[clip], places=3, msg=f'{name} {clip}')

    def test_the_rocket_is_the_rocket_models_first_child(self):
        # the game hides that child when the ride ends and the parachute takes over
        names = [n['name'] for n in scene_nodes(model('Powerups/DeathRocket')[0])]
        self.assertEqual(names[:2], ['Rocket', 'Parachute'])

    def test_the_glider_opens_flies_and_closes(self):
        lengths = clip_lengths(model(GLIDER)[0])
        self.assertEqual(set(lengths), {'Open', 'Fly', 'Close'})
        self.assertLess(lengths['Open'], 0.6)

    def test_the_jetpack_marks_its_flames(self):
        names = {n.get('name') for n in model('Powerups/Jetpack')[0]['nodes']}
        self.assertTrue({'LeftFlame', 'RightFlame'} <= names)


class Pickups(unittest.TestCase):
    def test_coins_keep_their_budget(self):
        for name in ['Coin'] + [f'EventCoin{i}' for i in range(1, 6)]:
            self.assertLessEqual(triangles(model('Pickups/' + name)[0]), 230, name)

    def test_every_letter_and_power_up_is_there(self):
        for name in [chr(c) for c in range(ord('A'), ord('Z') + 1)]:
            self.assertGreater(triangles(model('Letters/' + name)[0]), 0, name)
        for name in ('Magnet', 'ScoreMultiplier', 'DoubleJump', 'MysteryBox', 'ChristmasPresent',
                     'MonthlyCollectable', 'Helmet', 'MagnetHelmet'):
            self.assertGreater(triangles(model('Powerups/' + name)[0]), 0, name)


if __name__ == '__main__':
    unittest.main()
