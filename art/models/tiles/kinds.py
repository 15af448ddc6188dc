"""Every tile of the track, composed from the shared pieces. Each asset's module calls one of these."""
from kit.export import to_object
from kit.geom import span
from kit.mesh import Mesh
from kit.views import chase_cameras
from models.street import props
from models.street.road import street

from . import broken, builder, city, gate, overpass, park, ramp, sea, sky, slope, start, tunnel, underpass
from .builder import LENGTH, MENU_CAMERA, finish


def _covered(z0, z1, half, top):
    return lambda p: z0 - 0.01 <= p[2] <= z1 + 0.01 and abs(p[0]) <= half + 0.01 and p[1] <= top + 0.01


# City


def start_tile():
    """The run's first tile and the menu's backdrop: the skate shop faces the menu camera past the rider."""
    m = Mesh()
    street(m)
    city.stretch(m, 0.0, LENGTH, 2, sides=(1,))
    z = city.row(m, -1, city.plans(11.5, 3))
    z = start.skate_shop(m, -1, z)
    city.row(m, -1, city.plans(LENGTH - z, 8), z)
    start.bench(m, -3.75, 12.9)
    start.board_rack(m, -4.1, 16.9)
    start.a_board(m, -3.3, 18.3, 'NEW DECKS')
    ramp.banner(m, 27.0, 'GO!')
    finish(m, views=chase_cameras() + [MENU_CAMERA])
    builder.road()


def overpass_tile(open_lanes, start_index=4):
    m = Mesh()
    street(m)
    city.stretch(m, 0.0, LENGTH, start_index)
    overpass.build_arcade(m, open_lanes)
    finish(m)
    overpass.colliders(open_lanes)


def slope_tile():
    """Down the hill: the road and pavements are the straight's, sheared; the houses step down."""
    m = Mesh()
    with slope.Shear(m):
        street(m)
        for side in (1, -1):
            city.furnish(m, side, 0.0, LENGTH, 3)
    for side in (1, -1):
        slope.stepped_row(m, side, city.plans(LENGTH, 6 if side > 0 else 1))
    finish(m, views=chase_cameras(pitches=(12.5, 24.0)), road=slope.road_height, repeats=False)
    points = [(-builder.ROAD_REACH, 0.0, 0.0), (builder.ROAD_REACH, 0.0, 0.0),
              (builder.ROAD_REACH, -slope.DROP, LENGTH), (-builder.ROAD_REACH, -slope.DROP, LENGTH)]
    builder.surface('Road', points, [(0, 1, 2, 3)], tag='Hill')


def ramp_start_tile():
    m = Mesh()
    street(m)
    city.stretch(m, 0.0, LENGTH, 7)
    ramp.road_arrows(m, 20.0, 38.0)
    ramp.banner(m, 30.0)
    finish(m)
    builder.road()


def ramp_tile():
    m = Mesh()
    street(m)
    city.stretch(m, 0.0, LENGTH, 9)
    ramp.ramp(m)
    finish(m)
    ramp.colliders()


def tunnel_start_tile():
    """Shops, then a grassy bank climbing to a cliff with the tunnel's mouth in it."""
    m = Mesh()
    street(m)
    city.stretch(m, 0.0, 16.0, 10)
    for side in (-1, 1):
        xs = span(*sorted((side * sea.DECK_EDGE, side * tunnel.CLIFF_REACH)), 10)
        m.grid(xs, (0.0, 1.0), lambda x, t: (x, 0.12 + 2.4 * t * t, 16.0 + 8.0 * t), None,
               lambda i, j: park.GRASS_HIGH if j else park.GRASS_LOW, facing=(0, 1, -1))
    tunnel.cliff(m, 24.0)
    tunnel.bore(m, 24.0, LENGTH)
    builder.dim(m, _covered(24.0, LENGTH, tunnel.WALL_X, tunnel.CROWN))
    finish(m)
    tunnel.colliders(24.0, LENGTH, cliff_z=24.0)


def tunnel_tile():
    m = Mesh()
    street(m, manholes=())
    tunnel.bore(m)
    builder.dim(m, _covered(0.0, LENGTH, tunnel.WALL_X, tunnel.CROWN))
    finish(m)
    tunnel.colliders()


def broken_bridge_tile(lanes):
    m = Mesh()
    broken.broken_bridge(m, lanes)
    finish(m)
    broken.colliders(lanes)


def to_sea_tile():
    """The street runs out onto the sea bridge: shops, a quay, then the deck between two pylons."""
    m = Mesh()
    street(m, 0.0, 15.0, manholes=())
    city.stretch(m, 0.0, 13.0, 11)
    sea.land(m, 13.0, 15.0)
    sea.quay(m, 15.0, sea_ahead=True)
    sea.deck(m, 15.0, LENGTH, lamps=((35.0, 'teal'),))
    sea.water(m, 15.0, LENGTH)
    sea.pier(m, 26.0)
    sea.tower(m, 28.0)
    finish(m)
    builder.road()


def from_sea_tile():
    m = Mesh()
    sea.deck(m, 0.0, 25.0, lamps=((5.0, 'violet'),))
    sea.water(m, 0.0, 25.0)
    sea.tower(m, 12.0)
    sea.pier(m, 20.0)
    sea.quay(m, 25.0, sea_ahead=False)
    street(m, 25.0, LENGTH, manholes=())
    sea.land(m, 25.0, 27.0)
    city.stretch(m, 27.0, LENGTH, 2)
    finish(m)
    builder.road()


# Underpasses


def underpass_tile():
    m = Mesh()
    street(m, manholes=())
    underpass.walls(m)
    builder.dim(m, _covered(0.0, LENGTH, underpass.WALL_X, underpass.CEILING))
    finish(m)
    underpass.colliders()


def underpass_start_tile(from_park):
    """The city's street or the park's walk, then the motorway's edge and the box under it."""
    m = Mesh()
    if from_park:
        park.walk(m, 0.0, 20.0)
        park.shore(m, 0.0, 17.0)
        gate.city_ground(m, 20.0, LENGTH)
        gate.threshold(m, 20.0)
    else:
        street(m)
        city.stretch(m, 0.0, 16.0, 5)
    underpass.portal(m, 24.0)
    underpass.walls(m, 24.0, LENGTH)
    builder.dim(m, _covered(24.0, LENGTH, underpass.WALL_X, underpass.CEILING))
    finish(m)
    underpass.colliders(24.0, LENGTH, portal_z=24.0)


def underpass_end_tile(to_park):
    m = Mesh()
    if to_park:
        gate.city_ground(m, 0.0, 20.0)
        gate.threshold(m, 20.0)
        park.walk(m, 20.0, LENGTH)
        park.shore(m, 20.0, LENGTH)
    else:
        street(m, manholes=())
        sea.land(m, 16.0, 20.0)
        city.stretch(m, 20.0, LENGTH, 8)
    underpass.walls(m, 0.0, 16.0)
    underpass.portal(m, 16.0, facing=1)
    builder.dim(m, _covered(0.0, 16.0, underpass.WALL_X, underpass.CEILING))
    finish(m)
    underpass.colliders(0.0, 16.0)


# The park


def gate_tile(into_park):
    """City and park meet under the arch at z = 20."""
    m = Mesh()
    city_span, park_span = ((0.0, 20.0), (20.0, LENGTH)) if into_park else ((20.0, LENGTH), (0.0, 20.0))
    gate.city_ground(m, *city_span)
    park.walk(m, *park_span)
    park.shore(m, *park_span, huts=into_park)
    houses = (0.0, 15.0) if into_park else (25.0, LENGTH)
    sea.land(m, *((15.0, 20.0) if into_park else (20.0, 25.0)))
    city.stretch(m, *houses, 3 if into_park else 9)
    gate.threshold(m, 20.0)
    gate.arch(m, 20.0)
    finish(m)
    builder.road()


def beach_tile():
    m = Mesh()
    park.walk(m)
    park.shore(m)
    props.bunting(m, (-2.5, 4.45, 19.0), (2.45, 4.7, 15.5), 0.35, 11)
    finish(m)
    builder.road()


def lake_tile(land_before=None, land_after=None):
    """The walk out over the water; land may hold the stretch before `land_before` or after `land_after`."""
    m = Mesh()
    park.walk(m)
    z0, z1 = land_before or 0.0, land_after or LENGTH
    if land_before:
        park.shore(m, 0.0, land_before, huts=False)
    if land_after:
        park.shore(m, land_after, LENGTH, huts=False)
    park.pier(m, z0, z1)
    park.open_water(m, max(0.0, z0 - 2.0), min(LENGTH, z1 + 2.0), sides=(-1,))
    park.open_water(m, z0, z1, sides=(1,))
    for x, z, colour in ((-9.0, 12.0, 'red'), (8.0, 30.0, 'gold'), (-14.0, 34.0, 'white')):
        if z0 < z < z1:
            park.buoy(m, x, z, colour)
    if z0 < 22.0 < z1:
        park.sailboat(m, -16.0, 22.0, 20)
    finish(m)
    builder.road()


# The sky


def back_plane():
    m = Mesh()
    sky.back_plane(m)
    to_object(m, 'BackPlane')


def cloud(puffs, seed):
    m = Mesh()
    sky.cloud(m, puffs, seed)
    to_object(m, 'Cloud')
