"""How the committed track tiles play and join, read from their .glb files as the rider reads them."""
import unittest
from collections import defaultdict

from .assets import model
from .test_assets import triangles
from .track import RAY_START, drawn_points, forward, ground, load

TILES = 'Env/SkateTiles/'
CITY, PARK, TUNNEL, UNDERPASS = 'city', 'park', 'tunnel', 'underpass'
# every tile of the two environment sets: what its ends join (at z = 0, at z = 40)
ENDS = {
    'Tile_Grass_Start': (CITY, CITY), 'Tile_Grass_Hills': (CITY, CITY),
    'Tile_Grass_Bridge': (CITY, CITY), 'Tile_Grass_Bridge_1Left': (CITY, CITY),
    'Tile_Grass_Bridge_1Middle': (CITY, CITY), 'Tile_Grass_Bridge_1Right': (CITY, CITY),
    'Tile_Grass_Bridge_2Lane': (CITY, CITY), 'Tile_Grass_Slope': (CITY, CITY),
    'Tile_Grass_Ramp': (CITY, CITY), 'Tile_Grass_Ramp_Start': (CITY, CITY),
    'Tile_Grass_Hills2Tunnel': (CITY, TUNNEL), 'Tile_Grass_Tunnel': (TUNNEL, TUNNEL),
    'Tile_Grass_Broke_Bridge': (CITY, CITY), 'Tile_Grass_Broke_Bridge_Left': (CITY, CITY),
    'Tile_Grass_Broke_Bridge_Right': (CITY, CITY), 'Tile_Grass_Broke_Bridge_Centre': (CITY, CITY),
    'Tile_Grass_Hills2Sea': (CITY, CITY), 'Tile_Grass_Sea2Hills': (CITY, CITY),
    'Tile_Grass_Underpass_HillsStart': (CITY, UNDERPASS), 'Tile_Grass_Underpass_HillsEnd': (UNDERPASS, CITY),
    'Tile_Grass_Underpass': (UNDERPASS, UNDERPASS), 'Tile_Grass_Underpass_BeachStart': (PARK, UNDERPASS),
    'Tile_Grass_Underpass_BeachEnd': (UNDERPASS, PARK), 'Tile_Grass_Hills2Beach': (CITY, PARK),
    'Tile_Grass_Beach': (PARK, PARK), 'Tile_Grass_Beach2Sea': (PARK, PARK), 'Tile_Grass_Sea': (PARK, PARK),
    'Tile_Grass_Sea2Beach': (PARK, PARK), 'Tile_Grass_Beach2Hills': (PARK, CITY),
}
REFERENCE = {CITY: 'Tile_Grass_Hills', PARK: 'Tile_Grass_Beach', TUNNEL: 'Tile_Grass_Tunnel',
             UNDERPASS: 'Tile_Grass_Underpass'}
SEAM_REACH = {CITY: 4.4, PARK: 2.74, TUNNEL: 4.1, UNDERPASS: 4.2}   # out to the first thing that stands on it
BRIDGES = {'Tile_Grass_Bridge': (-1.5, 0.0, 1.5), 'Tile_Grass_Bridge_1Left': (-1.5,),
           'Tile_Grass_Bridge_1Middle': (0.0,), 'Tile_Grass_Bridge_1Right': (1.5,),
           'Tile_Grass_Bridge_2Lane': (-1.5, 1.5)}
BROKEN = {'Tile_Grass_Broke_Bridge': (-1.5, 0.0, 1.5), 'Tile_Grass_Broke_Bridge_Left': (-1.5,),
          'Tile_Grass_Broke_Bridge_Right': (1.5,), 'Tile_Grass_Broke_Bridge_Centre': (0.0,)}
LANES = (-1.5, 0.0, 1.5)
ACROSS = [x / 2 for x in range(-10, 11)]            # every half unit out to 5 each side
ALONG = [z / 4 for z in range(0, 161)]              # every quarter unit of the tile
SLOPE, RAMP = 'Tile_Grass_Slope', 'Tile_Grass_Ramp'
BUDGET = 10000


def road_height(tile, z):
    return -10.0 * z / 40.0 if tile == SLOPE else 0.0


class EveryTile(unittest.TestCase):
    def setUp(self):
        self.tiles = {name: load(TILES + name) for name in ENDS}

    def test_ground_everywhere_at_road_height_on_layer_14(self):
        """Down from over the rider's feet, at every step along every lane and out to 5 a side."""
        for name, (_, _, found) in self.tiles.items():
            for x in ACROSS + list(LANES):
                for z in ALONG:
                    base = road_height(name, z)
                    hit = ground(found, x, base + RAY_START, z)
                    self.assertIsNotNone(hit, f'{name}: a hole at x {x}, z {z}')
                    height, collider = hit
                    self.assertIn(collider.layer, (14, 17), f'{name} at x {x}, z {z}: {collider.name}')
                    if collider.layer == 14 and collider.tag != 'Water':
                        self.assertAlmostEqual(height, base, 4, f'{name} at x {x}, z {z}')

    def test_roads_overlap_their_neighbours(self):
        for name, (_, _, found) in self.tiles.items():
            roads = [c for c in found if c.layer == 14 and c.tag != 'Water']
            low = min(c.low[2] if c.low else min(p[2] for t in c.triangles for p in t) for c in roads)
            high = max(c.high[2] if c.low else max(p[2] for t in c.triangles for p in t) for c in roads)
            self.assertLessEqual(low, 0.0, name)
            self.assertGreaterEqual(high, 40.0, name)

    def test_lanes_clear_but_where_a_bridge_walls_them(self):
        """The forward probe at the feet, along every lane and between them, meets only a bridge's walls."""
        for name, (_, _, found) in self.tiles.items():
            open_lanes = BRIDGES.get(name, LANES)
            for x in [k / 10 for k in range(-15, 16)]:
                hit = forward(found, x, road_height(name, 0) + 0.05, 0.0, 40.0)
                lane = min(LANES, key=lambda lane: abs(lane - x))
                if lane in open_lanes and abs(lane - x) <= 0.6:
                    self.assertIsNone(hit, f'{name}: something in the open lane at x {x}')
                elif lane not in open_lanes:
                    self.assertIsNotNone(hit, f'{name}: walled lane open at x {x}')
                    z, collider = hit
                    self.assertGreaterEqual(z, 28.0, f'{name}: the wall stands before the last 30 %')
                    self.assertEqual(collider.parent_tag, 'Wall', f'{name}: {collider.name}')
                    self.assertEqual(collider.layer, 0)

    def test_walls_are_fatal_and_tagged_on_their_parent(self):
        for name, (_, _, found) in self.tiles.items():
            for c in found:
                if c.layer == 0:
                    self.assertEqual(c.parent_tag, 'Wall', f'{name}: {c.name}')

    def test_budget(self):
        for name, (doc, _, found) in self.tiles.items():
            undrawn = sum(12 if c.low else len(c.triangles) for c in found)
            self.assertLessEqual(triangles(doc) - undrawn, BUDGET, name)


class Seams(unittest.TestCase):
    """Road, paint, kerbs and pavements come to each end as they leave the reference tile of that kind."""

    @staticmethod
    def profile(name, z, reach, drop=0.0):
        doc, blob = model(TILES + name)
        colours = defaultdict(list)
        for (x, y, pz), colour in drawn_points(doc, blob):
            if abs(pz - z) < 2e-3 and abs(x) <= reach and -0.4 <= y - drop <= 0.3:
                colours[(round(x, 2), round(y - drop, 2))].append(colour)
        return {key: [sum(c[i] for c in cs) / len(cs) for i in range(4)] for key, cs in colours.items()}

    def test_each_end_matches_its_kind(self):
        # at each end the reference's own end: kerb stones alternate, so the two ends differ in shade
        references = {(kind, z): self.profile(tile, z, SEAM_REACH[kind]) for kind, tile in REFERENCE.items()
                      for z in (0.0, 40.0)}
        for name, ends in ENDS.items():
            for z, kind in zip((0.0, 40.0), ends):
                drop = road_height(name, z)
                got, want = self.profile(name, z, SEAM_REACH[kind], drop), references[kind, z]
                self.assertGreater(len(want), 10, kind)
                self.assertEqual(sorted(got), sorted(want), f'{name} at z {z} ({kind})')
                for key, colour in want.items():
                    for a, b in zip(got[key], colour):
                        self.assertAlmostEqual(a, b, delta=0.08 + 0.25 * b, msg=f'{name} at z {z}, {key}')


class Hill(unittest.TestCase):
    def test_drops_exactly_10_nearly_straight_tagged_hill(self):
        _, _, found = load(TILES + SLOPE)
        for x in LANES:
            for z in ALONG:
                height, collider = ground(found, x, road_height(SLOPE, z) + RAY_START, z)
                self.assertEqual(collider.tag, 'Hill')
                self.assertAlmostEqual(height, -z / 4, 4)


class BrokenBridges(unittest.TestCase):
    def test_the_named_lanes_drop_into_water_the_others_ride_over(self):
        for name, broken in BROKEN.items():
            _, _, found = load(TILES + name)
            water = [c for c in found if c.tag == 'Water']
            self.assertEqual(len(water), 1, name)
            gap = water[0]
            self.assertEqual(gap.layer, 14)
            self.assertTrue(8.0 <= gap.high[2] - gap.low[2] <= 10.0, name)
            self.assertTrue(-0.2 <= gap.high[1] < 0.0, name)
            middle = (gap.low[2] + gap.high[2]) / 2
            for lane in LANES:
                _, collider = ground(found, lane, RAY_START, middle)
                self.assertEqual(collider.tag == 'Water', lane in broken, f'{name}, lane {lane}')


class MegaRamp(unittest.TestCase):
    def test_a_rider_climbs_it_and_leaves_a_lip_over_06_high(self):
        _, _, found = load(TILES + RAMP)
        for lane in LANES:
            feet, top, step = 0.0, 0.0, 0.33    # a sub-step at the slowest mega-ramp speed
            z = 0.0
            while z < 40.0:
                height, collider = ground(found, lane, feet + RAY_START, z)
                if collider.tag == 'MegaRamp':
                    self.assertEqual(collider.layer, 17)
                    top = max(top, height)
                elif top:
                    break
                self.assertLess(height - feet, RAY_START, f'too steep to climb at z {z}')
                feet, z = height, z + step
            beyond, _ = ground(found, lane, 0.5, z + 1.0)
            self.assertGreater(top - beyond, 0.6)


class Sky(unittest.TestCase):
    def test_back_plane_and_clouds_are_drawn_unlit_and_collide_with_nothing(self):
        for name in ('Env/BackPlane', 'Env/Cloud1', 'Env/Cloud2', 'Env/Cloud3'):
            doc, blob = model(name)
            self.assertFalse(any(n.get('extras', {}).get('collider') for n in doc['nodes']), name)
            self.assertTrue(all(c[3] > 0.99 for _, c in drawn_points(doc, blob)), name)


if __name__ == '__main__':
    unittest.main()
