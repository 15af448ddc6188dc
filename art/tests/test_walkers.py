"""The trash dumper, its trash and the pedestrians, read from the exported files.

The dumper and the walkers are dodged, so their one box stands taller than any jump; the trash is thrown
at up to seven and a half times its size, so it is drawn small enough to land no bigger than a bin bag.
"""
import unittest

from .assets import bounds, model, scene_nodes

DODGED = ('TrashDumper', 'Pedestrian1', 'Pedestrian2', 'Pedestrian3')
TRASH = ('TrashBag', 'TrashCan', 'TrashBox')
LARGEST_THROW = 7.5


def colliders(doc):
    return [n for n in scene_nodes(doc) if 'collider' in n.get('extras', {})]


def drawn_size(doc):
    sizes = [bounds(doc, n['mesh']) for n in scene_nodes(doc) if 'mesh' in n and 'collider' not in n.get('extras', {})]
    low = [min(s[0][i] for s in sizes) for i in range(3)]
    high = [max(s[1][i] for s in sizes) for i in range(3)]
    return [h - l for l, h in zip(low, high)]


class Walkers(unittest.TestCase):
    def test_dodged_ones_have_one_tall_box_on_the_crash_layer(self):
        for name in DODGED:
            doc, _ = model('Obstacles/' + name)
            boxes = [n for n in colliders(doc) if n['extras']['collider'] == 'box']
            self.assertEqual(len(boxes), 1, name)
            self.assertEqual(boxes[0]['extras'].get('layer', 0), 0, name)
            low, high = bounds(doc, boxes[0]['mesh'])
            self.assertAlmostEqual(low[1], 0.0, places=3, msg=name)
            self.assertGreaterEqual(high[1], 1.6, name)
            self.assertLessEqual(high[0] - low[0], 1.4 + 1e-4, name)

    def test_thrown_trash_lands_no_bigger_than_a_bag(self):
        for name in TRASH:
            doc, _ = model('Obstacles/' + name)
            self.assertEqual(colliders(doc), [], name)
            self.assertLessEqual(max(drawn_size(doc)) * LARGEST_THROW, 0.8, name)

    def test_the_shadow_is_a_flat_disc_without_a_collider(self):
        doc, _ = model('Obstacles/PedestrianShadow')
        self.assertEqual(colliders(doc), [])
        size = drawn_size(doc)
        self.assertLess(size[1], 0.01)
        self.assertGreater(size[0], 0.6)


if __name__ == '__main__':
    unittest.main()
