"""The obstacles' colliders, read from the exported files as the rider's probes will find them.

Heights and layers come from the rider's moves: a jump clears 0.6, nothing jumped clears 1.6, the
ground ray steps onto what is under 0.55, and a ramp launches only off a lip over 0.6.
"""
import unittest

from .assets import bounds, model, points, scene_nodes

LAYER_OBSTACLE, LAYER_DUCK, LAYER_SPRING, LAYER_RAMP, LAYER_GRIND, LAYER_GUIDE = 0, 15, 16, 17, 18, 19
BUS_KINDS = ('SceneryBus', 'SceneryBusBendy', 'SceneryBusBendyDouble', 'SceneryBusBendyTriple',
             'SceneryBusBendyQuad', 'SceneryBusBendyFive', 'ScenerySafeBus')
BUSES = [kind + colour for kind in BUS_KINDS for colour in ('', 'Blue', 'Red', 'Yellow')] + ['SceneryBusMini']
JUMPED = ('SceneryFenceJump', 'SceneryBollard', 'SceneryCoffeDead', 'SceneryBanana')
DODGED = ('SceneryFence', 'SceneryRoadSign', 'SceneryRoadWorks', 'SceneryTaxi', 'SceneryTrafficCalmingMid',
          'SceneryTrafficCalmingSide', 'SceneryTrafficCalmingSideMirror', 'SceneryAmericanFootballer',
          'SceneryBurger', 'SceneryCoffeeWaving', 'SceneryTrex', 'SceneryFatMan')
DUCKED = ('SceneryFenceDuck', 'ArrowDuck', 'SceneryPipeChock')
PIPES = ('SceneryPipe', 'SceneryPipeLong')
RAMPS = ('SceneryRamp', 'SceneryRamp2')
RAILS = {   # name -> sideways shift over its length
    'GrindSection': 0, 'GrindSectionUp': 0, 'GrindSectionDown': 0, 'GrindSectionHigh': 0,
    'GrindSectionLeftToRight': 1.5, 'GrindSectionRightToLeft': -1.5,
    'GrindSectionLeftToRightHigh': 1.5, 'GrindSectionRightToLeftHigh': -1.5,
    'GrindSectionKerb': 0, 'GrindSectionUpKerb': 0, 'GrindSectionDownKerb': 0, 'GrindSectionHighKerb': 0,
    'GrindSectionLeftToRightKerb': 1.5, 'GrindSectionRightToLeftKerb': -1.5,
}
ALL = BUSES + list(JUMPED + DODGED + DUCKED + PIPES + RAMPS) + list(RAILS) + ['SpringPlatform']
DUCKING_RIDER = 0.95       # the top of the rider in the "Duck" clip, with a little room
CAMERA_DIPPED = (0.98, 1.28)  # where the camera passes a duck barrier in a slide, near plane included
CAMERA_SWAY = 0.3          # how far the camera stands to the side of its lane's centre


def load(name):
    return model('Obstacles/' + name)


def colliders(doc):
    return [n for n in scene_nodes(doc) if 'collider' in n.get('extras', {})]


def box(doc, node):
    return bounds(doc, node['mesh'])


class Every(unittest.TestCase):
    def test_all_templates_have_their_colliders_undrawn_under_the_root(self):
        self.assertEqual(len(ALL), 67)
        for name in ALL:
            doc, _ = load(name)
            found = colliders(doc)
            self.assertTrue(found, name)
            for node in found:
                self.assertIs(node['extras'].get('render'), False, name)
            nested = [n for n in doc['nodes'] if 'collider' in n.get('extras', {}) and n not in scene_nodes(doc)]
            self.assertEqual(nested, [], name)

    def test_a_layer_0_box_is_the_first_box_and_the_only_one(self):
        # the point test reads the first box of the model, and only on layer 0
        for name in ALL:
            doc, _ = load(name)
            boxes = [n for n in colliders(doc) if n['extras']['collider'] == 'box']
            crashing = [n for n in boxes if n['extras'].get('layer', 0) == LAYER_OBSTACLE]
            self.assertLessEqual(len(crashing), 1, name)
            if crashing:
                self.assertIs(boxes[0], crashing[0], name)


class Shapes(unittest.TestCase):
    def one_box(self, name, layer):
        doc, _ = load(name)
        found = colliders(doc)
        self.assertEqual(len([n for n in found if n['extras']['collider'] == 'box']), 1, name)
        node = next(n for n in found if n['extras']['collider'] == 'box')
        self.assertEqual(node['extras'].get('layer', 0), layer, name)
        low, high = box(doc, node)
        self.assertAlmostEqual(low[1], 0.0, places=3, msg=name)
        return doc, low, high

    def test_jumped_obstacles_stay_under_0_6(self):
        for name in JUMPED:
            _, low, high = self.one_box(name, LAYER_OBSTACLE)
            self.assertLessEqual(high[1], 0.6 + 1e-4, name)
            self.assertGreater(high[0] - low[0], 0.9, name)

    def test_dodged_obstacles_stand_higher_than_any_jump(self):
        for name in DODGED:
            _, low, high = self.one_box(name, LAYER_OBSTACLE)
            self.assertGreaterEqual(high[1], 1.6, name)
            self.assertLessEqual(high[0] - low[0], 1.4, name)

    def test_buses_are_1_7_high_1_3_wide_and_under_budget(self):
        for name in BUSES:
            doc, low, high = self.one_box(name, LAYER_OBSTACLE)
            self.assertAlmostEqual(high[1], 1.7, places=3, msg=name)
            self.assertAlmostEqual(high[0] - low[0], 1.3, places=3, msg=name)
            drawn = [n for n in scene_nodes(doc) if 'collider' not in n.get('extras', {})]
            self.assertLessEqual(sum(triangles_of(doc, n) for n in drawn), 1200, name)

    def test_the_safe_bus_ramp_lands_on_the_roof(self):
        for colour in ('', 'Blue', 'Red', 'Yellow'):
            doc, blob = load('ScenerySafeBus' + colour)
            ramp = next(n for n in colliders(doc) if n['extras']['collider'] == 'mesh')
            self.assertEqual((ramp['extras']['layer'], ramp['extras']['tag']), (LAYER_RAMP, 'Ramp'))
            body = next(n for n in colliders(doc) if n['extras']['collider'] == 'box')
            back = box(doc, body)[0][2]
            # within a step of the bus's back the rider's feet must already be over the roof
            for z in (back - 0.55, back - 0.3, back, back + 0.2):
                self.assertGreater(_surface(points(doc, blob, ramp['mesh']), z), 1.7, colour)

    def test_duck_boxes_reach_the_ground_and_the_models_leave_room_under_them(self):
        for name in DUCKED + PIPES:
            doc, blob, = load(name)
            _, low, high = self.one_box(name, LAYER_DUCK)
            self.assertGreaterEqual(high[1], 1.6, name)
            if name in DUCKED:
                drawn = next(n for n in scene_nodes(doc) if n.get('name') == 'Model')
                inside = [p for p in points(doc, blob, drawn['mesh'])
                          if abs(p[0]) < 0.35 and 0.02 < p[1] < DUCKING_RIDER and low[2] <= p[2] <= high[2]]
                self.assertEqual(inside, [], name)

    def test_duck_barriers_leave_the_path_of_the_camera_dipped_by_a_slide_free(self):
        # A slide dips the camera by up to 1 over a fifth of a second or so: it meets the barrier
        # somewhere in this band, and a board there would fill the picture for a frame.
        for name in DUCKED:
            doc, blob, = load(name)
            _, low, high = self.one_box(name, LAYER_DUCK)
            drawn = next(n for n in scene_nodes(doc) if n.get('name') == 'Model')
            inside = [p for p in points(doc, blob, drawn['mesh'])
                      if abs(p[0]) < CAMERA_SWAY and CAMERA_DIPPED[0] < p[1] < CAMERA_DIPPED[1]
                      and low[2] <= p[2] <= high[2]]
            self.assertEqual(inside, [], name)

    def test_pipes_carry_the_pipe_tag_on_their_root(self):
        for name in PIPES:
            doc, _ = load(name)
            self.assertEqual(doc['scenes'][0]['extras']['tag'], 'Pipe')
            self.assertNotIn('tag', colliders(doc)[0]['extras'])

    def test_ramps_launch_off_a_lip_over_0_6(self):
        for name in RAMPS:
            doc, blob = load(name)
            ramp, = colliders(doc)
            self.assertEqual((ramp['extras']['collider'], ramp['extras']['layer'], ramp['extras']['tag']),
                             ('mesh', LAYER_RAMP, 'Ramp'))
            ps = points(doc, blob, ramp['mesh'])
            far = max(p[2] for p in ps)
            near = min(p[2] for p in ps)
            self.assertGreater(max(p[1] for p in ps if abs(p[2] - far) < 1e-4), 0.6, name)
            self.assertLess(max(p[1] for p in ps if abs(p[2] - near) < 1e-4), 0.01, name)

    def test_the_spring_is_a_low_box(self):
        doc, low, high = self.one_box('SpringPlatform', LAYER_SPRING)
        self.assertEqual(colliders(doc)[0]['extras']['tag'], 'Spring')
        self.assertLess(high[1], 0.55)


def _surface(ps, z):
    """The height of a ridden profile's top at z."""
    tops = {}
    for p in ps:
        tops[round(p[2], 4)] = max(tops.get(round(p[2], 4), 0.0), p[1])
    line = sorted(tops.items())
    for (z0, y0), (z1, y1) in zip(line, line[1:]):
        if z0 <= z <= z1:
            return y0 + (y1 - y0) * (z - z0) / (z1 - z0)
    return 0.0


def triangles_of(doc, node):
    return sum(doc['accessors'][p['indices']]['count'] // 3 for p in doc['meshes'][node['mesh']]['primitives'])


class Rails(unittest.TestCase):
    def parts(self, name):
        doc, blob = load(name)
        found = {n['extras']['layer']: n for n in colliders(doc)}
        self.assertEqual(set(found), {LAYER_GRIND, LAYER_GUIDE}, name)
        return [points(doc, blob, found[layer]['mesh']) for layer in (LAYER_GRIND, LAYER_GUIDE)], found

    @staticmethod
    def ends(ps):
        """The corners of the near and the far cross-section (each has four)."""
        corners = sorted({tuple(round(c, 5) for c in p) for p in ps}, key=lambda p: p[2])
        return [corners[:4], corners[-4:]]

    def test_the_strip_is_0_6_wide_along_the_rail_and_tagged(self):
        for name, shift in RAILS.items():
            (strip, _), found = self.parts(name)
            self.assertEqual(found[LAYER_GRIND]['extras']['tag'], 'Grind')
            near, far = self.ends(strip)
            for end in (near, far):
                top = max(p[1] for p in end)
                xs = [p[0] for p in end if abs(p[1] - top) < 1e-4]
                self.assertAlmostEqual(max(xs) - min(xs), 0.6, delta=0.05, msg=name)
            centre = lambda end: sum(p[0] for p in end) / len(end)
            self.assertAlmostEqual(centre(near), 0.0, places=3, msg=name)
            self.assertAlmostEqual(centre(far) - centre(near), shift, places=3, msg=name)

    def test_the_fin_stands_from_the_ground_to_just_under_the_top_on_the_centre_line(self):
        for name in RAILS:
            (strip, fin), _ = self.parts(name)
            for fin_end in self.ends(fin):
                z = fin_end[0][2]
                xs = sorted({round(p[0], 4) for p in fin_end})
                self.assertAlmostEqual(xs[-1] - xs[0], 0.02, delta=0.003, msg=name)
                self.assertAlmostEqual(min(p[1] for p in fin_end), 0.0, places=4, msg=name)
                top = _strip_top(strip, z)
                gap = top - max(p[1] for p in fin_end)
                self.assertTrue(0 < gap <= 0.05, f'{name}: fin {gap:.3f} under the top')
                self.assertAlmostEqual((xs[0] + xs[-1]) / 2, _strip_centre(strip, z), places=2, msg=name)

    def test_low_kerbs_are_stepped_onto_and_post_rails_must_be_jumped(self):
        for name in RAILS:
            (strip, _), _ = self.parts(name)
            start = max(p[1] for p in self.ends(strip)[0])
            if name in ('GrindSectionKerb', 'GrindSectionUpKerb', 'GrindSectionLeftToRightKerb',
                        'GrindSectionRightToLeftKerb'):
                self.assertLess(start, 0.55, name)
            else:
                self.assertGreater(start, 0.65, name)


def _strip_top(strip, z):
    """The strip's top at z, between its two ends."""
    near, far = Rails.ends(strip)
    t = (z - near[0][2]) / (far[0][2] - near[0][2])
    return max(p[1] for p in near) * (1 - t) + max(p[1] for p in far) * t


def _strip_centre(strip, z):
    near, far = Rails.ends(strip)
    t = (z - near[0][2]) / (far[0][2] - near[0][2])
    mid = lambda end: sum(p[0] for p in end) / len(end)
    return mid(near) * (1 - t) + mid(far) * t


if __name__ == '__main__':
    unittest.main()
