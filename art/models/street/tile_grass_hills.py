"""Env/SkateTiles/Tile_Grass_Hills: the city straight, 40 long, shops on both sides.

The tile repeats back to back, so every row of houses fills exactly 40 and the bake sees the copies in
front and behind.
"""
from kit.bake import Occlusion
from kit.cull import run_cameras
from kit.export import collider_box, to_object
from kit.mesh import Mesh
from models.tiles import city

from . import props
from .houses import House
from .road import LENGTH, street

ROAD_LAYER = 14
ROAD_HALF_WIDTH = 6.0

# side -> houses from z = 0 onwards; each row adds up to LENGTH
ROWS = {
    1: [House(6.5, 2, 'coral', 'teal', 'turret', 'CAFE'),
        House(6.0, 1, 'butter', 'pink', 'gable', picture='doughnut'),
        House(7.0, 3, 'sky', 'orange', 'mansard', picture='ice'),
        House(7.0, 2, 'rose', 'violet', 'turret', 'DELI'),
        House(6.5, 1, 'mint', 'red', 'mansard', picture='record'),
        House(7.0, 2, 'butter', 'blue', 'gable', 'BOOKS')],
    -1: [House(7.0, 2, 'lilac', 'orange', 'gable', picture='star'),
         House(6.5, 2, 'mint', 'pink', 'turret', 'PIZZA'),
         House(6.5, 1, 'butter', 'teal', 'mansard', picture='bolt'),
         House(7.0, 3, 'coral', 'navy', 'turret', 'BAKERY'),
         House(6.0, 2, 'sky', 'red', 'gable', 'SURF'),
         House(7.0, 2, 'rose', 'teal', 'mansard', picture='ice')],
}
TREES = {1: ((3.0, False), (24.5, True)), -1: ((16.0, False), (34.0, True))}
LAMPS = {1: ((11.0, 'violet'), (34.0, 'violet')), -1: ((12.5, 'teal'), (30.0, 'teal'))}
PLANTERS = {1: (13.5, 23.0), -1: (8.0, 17.5)}
HYDRANTS = {1: (20.5,), -1: (9.5,)}


def build():
    m = Mesh()
    street(m)
    for side in (1, -1):
        end = city.row(m, side, ROWS[side])
        assert abs(end - LENGTH) < 1e-6, 'a row of houses must fill the tile'
        city.furniture(m, side, TREES[side], LAMPS[side], PLANTERS[side], HYDRANTS[side])
    props.bunting(m, (-4.6, 6.3, 19.0), (4.6, 6.0, 21.0), 0.9, 17)
    to_object(m, 'Street', Occlusion(1.5, 1.05, ground=False, tile_length=LENGTH), run_cameras())
    collider_box('Road', (0, -0.5, LENGTH / 2), (2 * ROAD_HALF_WIDTH, 1.0, LENGTH), layer=ROAD_LAYER)
