#!/usr/bin/env python3
"""Writes the shipped course, Assets/Resources/JSON/LevelData/ServerData_{tiles,segments}.json.

    tools/levels/make_track.py            # then: build/curbstorm-check-track

The course grows harder with the run speed: below 0.55 one thing at a time, from 0.5 walls of two
buses, rails, pipes and springs, and from 0.65 oncoming buses, bus-roof runs, chained rails and a
choice between a safe line and a rich one. Coins lie on the good line. A segment leaves its first
ten units and its last eight free, so that no join between two segments asks for two things at
once, and every city and park segment shuts the middle lane at least once, so that a rider who
does nothing does not get far.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from level_format import (Arc, Obstacle, Row, Segment, Slot, Tile,  # noqa: E402
                          segments_document, tiles_document)

L, M, R = -1.5, 0.0, 1.5
LANES = (L, M, R)
COIN_Y, SLOT_Y, AIR_Y = 0.5, 0.6, 6.6
ROOF = 1.7 + COIN_Y

# Speed bands: the scheduler takes a segment when the run speed lies within its bounds.
EASY, MID, HARD, ANY = (0.0, 0.55), (0.5, 0.7), (0.65, 0.0), (0.0, 0.0)

LOOKS = {  # death animation, hit sound and idle sound of each kind
    'bus': ('HIT_LARGE', 'HIT_BUS', 'BUS_STATIONARY'),
    'moving': ('HIT_MOVING', 'HIT_BUS', 'BUS_MOVING'),
    'jump': ('HIT_JUMP', 'HIT_WOOD', 'DEFAULT'),
    'duck': ('HIT_DUCK', 'HIT_WOOD', 'DEFAULT'),
    'rail': ('HIT_JUMP', 'HIT_SIGN', 'DEFAULT'),
    'sign': ('HIT_LARGE', 'HIT_SIGN', 'DEFAULT'),
    'large': ('HIT_LARGE', 'DEFAULT', 'DEFAULT'),
    'banana': ('HIT_BANANA', 'DEFAULT', 'DEFAULT'),
    'plain': ('DEFAULT', 'DEFAULT', 'DEFAULT'),
}
BUSES = {'BUS', 'BUS_MINI', 'BENDY_BUS', 'BENDY_BUS_2', 'SAFE_BUS', 'BENDY_BUS_2_TRIPLE',
         'BENDY_BUS_2_QUAD', 'BENDY_BUS_2_FIVE', 'TAXI'}
BUS_LENGTH = {'BUS': 6.4, 'SAFE_BUS': 6.4, 'BUS_MINI': 4.2, 'BENDY_BUS': 11.5, 'BENDY_BUS_2': 13.3,
              'BENDY_BUS_2_TRIPLE': 20.2, 'BENDY_BUS_2_QUAD': 27.1, 'BENDY_BUS_2_FIVE': 34.0}
LOOK_OF = {'FENCE_JUMP': 'jump', 'BOLLARD': 'jump', 'COFFEE_DEAD': 'jump', 'BANANA': 'banana',
           'FENCE_DUCK': 'duck', 'ARROW_DUCK': 'duck', 'PIPE': 'duck', 'PIPE_LONG': 'duck',
           'PIPE_CHOCK': 'duck', 'ROAD_SIGN': 'sign', 'FENCE': 'large', 'ROAD_WORKS': 'large',
           'SPRING_PLATFORM': 'plain', 'RAMP': 'plain'}
RAIL_LENGTH = 16.0


def ob(kind, x, z, to=None, speed=0.0, activation=0.0, rows=()):
    look = 'moving' if to is not None else (
        'bus' if kind in BUSES else 'rail' if kind.startswith('GRIND') else LOOK_OF.get(kind, 'large'))
    animation, hit, idle = LOOKS[look]
    return Obstacle(kind, (x, 0.0, z), None if to is None else (x, 0.0, to), speed, activation,
                    list(rows), animation, hit, idle)


def bus(x, z, kind='BUS', roof_coins=False):
    """A bus whose middle stands at z; with roof coins along its length."""
    rows = []
    if roof_coins:
        half = BUS_LENGTH[kind] / 2
        rows = [Row((0.0, 1.7 + COIN_Y, -half + 1), dz=BUS_LENGTH[kind] - 10, extra=int(half) - 2)]
    return ob(kind, x, z, rows=rows)


def behind(kind, back):
    """The middle of a bus whose back end stands at `back`."""
    return back + BUS_LENGTH[kind] / 2


def oncoming(x, z, speed=18.0, activation=65.0, kind='BUS'):
    """A bus that drives at the rider once the rider is near, and on out of the tile."""
    return ob(kind, x, z, to=z - 90.0, speed=speed, activation=activation)


def row(x, z, y=COIN_Y, **kw):
    return Row((x, y, z), **kw)


def long_row(x, z, length, y=COIN_Y):
    """Coins about every two units from z over `length`."""
    return Row((x, y, z), dz=length - 8.0, extra=max(0, round(length / 2.0) + 1 - 4))


def weave(x0, x1, z, y=COIN_Y):
    return Row((x0, y, z), dx=x1 - x0, dz=4.0, extra=2)


def arc(x, z, jump='STANDARD', y=COIN_Y):
    return Arc((x, y, z), jump)


def slot(kind, x, z, y=SLOT_Y):
    return Slot(kind, (x, y, z))


def jump_fences(z, lanes=LANES, kind='FENCE_JUMP'):
    return [ob(kind, x, z) for x in lanes]


def duck_fences(z, lanes=LANES, kind='FENCE_DUCK'):
    return [ob(kind, x, z) for x in lanes]


def rail_chain(x, start, kinds):
    """Rails end to end from `start` (the first rail's near end)."""
    return [ob(kind, x, start + RAIL_LENGTH * (i + 0.5)) for i, kind in enumerate(kinds)]


def roof_run(x, back, kinds, gap=0.5):
    """Buses nose to tail from `back`, the first a safe bus whose ramp leads up to the roofs."""
    out = []
    for kind in kinds:
        out.append(bus(x, behind(kind, back), kind, roof_coins=True))
        back += BUS_LENGTH[kind] + gap
    return out


TILES = []
SEGMENTS = []


def tile(name, kind='Run', obstacles=(), slots=(), rows=(), arcs=()):
    t = Tile(name, kind, list(obstacles), list(slots), list(rows), list(arcs))
    TILES.append(t)
    return t


def segment(name, location, band, *tiles):
    SEGMENTS.append(Segment(name, location, list(tiles), band[0], band[1]))


# The tutorial: each lesson tile stops the rider at its prompt until the asked-for gesture, and
# takes no other. Once a lesson's gesture is made its tile takes none at all, so what follows on
# that tile is passed in the lane the gesture led to; the free tile before the end holds nothing
# that kills, so that no gesture made there ends the tutorial in a crash.
def tutorial():
    def lesson(name, obstacles=(), rows=(), arcs=()):
        return tile('Tutorial ' + name, obstacles=obstacles, rows=rows, arcs=arcs)

    return [
        lesson('Introduction', rows=[row(M, -4), row(M, 8)]),
        lesson('Slow Swipe Left', obstacles=[bus(M, 10), bus(R, 10)], rows=[row(L, -2), row(L, 8)]),
        lesson('Slow Jumping', obstacles=jump_fences(2), rows=[row(L, 10)], arcs=[arc(L, -4)]),
        lesson('Slow Sliding', obstacles=duck_fences(1), rows=[row(L, -3, y=0.3)]),
        lesson('Slow Swipe Right', obstacles=[bus(L, 10)], rows=[row(M, 0), row(M, 10)]),
        lesson('Slow Step Swipe Right', obstacles=[bus(L, 10), bus(M, 10)],
               rows=[row(R, 0), row(R, 10)]),
        lesson('Slow Back Swipe Left', obstacles=[bus(R, 10)], rows=[row(M, 0), row(M, 10)]),
        lesson('Coins', obstacles=[bus(L, 0, 'BENDY_BUS'), bus(R, 0, 'BENDY_BUS')],
               rows=[row(M, -16), row(M, -6), row(M, 4), row(M, 12)]),
        lesson('Slow Far Swipe Left', obstacles=[bus(M, 10), bus(R, 10)],
               rows=[row(L, 0), row(L, 10)]),
        lesson('Slow Jumping 2', obstacles=[ob('GRIND_SECTION', L, 8), bus(M, 8, 'BENDY_BUS')],
               rows=[row(L, 1, y=0.7 + COIN_Y, dz=6, extra=3)]),
        lesson('Slow DoubleTap', obstacles=[bus(M, 4), bus(R, 4)], rows=[row(L, 6)]),
        lesson('Slow Home Swipe Right', obstacles=[bus(L, 10)], rows=[row(M, 0), row(M, 10)]),
        lesson('FreeMove', rows=[row(L, -10), row(R, -10), row(M, -2), row(L, 6), row(R, 6)]),
        tile('Tutorial End', 'TutorialEnd', rows=[row(M, -12), row(M, 2)]),
    ]


# Plain stretches that other places reuse.
def plain_tiles():
    return {
        'straight': tile('City straight', rows=[row(M, -12), row(M, 4)]),
        'park': tile('Park straight', rows=[row(M, -12), row(L, 4)]),
    }


# The city below 0.55: one decision at a time, each with room before the next.
def city_easy(p):
    lone = tile('Lone bus', obstacles=[bus(M, 2)], rows=[row(L, -8), row(L, 2), row(M, 10)],
                slots=[slot('Random', L, 12)])
    fences = tile('Fence line', obstacles=jump_fences(2),
                  arcs=[Arc((M, COIN_Y, 2.0), from_centre=True)], rows=[row(M, -14)])
    duck = tile('Duck gate', obstacles=duck_fences(0), rows=[row(M, -10, y=0.3, dz=2, extra=1)])
    bollards = tile('Bollard pair', obstacles=[ob('BOLLARD', L, 0), ob('BOLLARD', M, 0)],
                    rows=[row(R, -8), row(R, 2)], arcs=[Arc((L, COIN_Y, 0.0), from_centre=True)])
    works = tile('Road works', obstacles=[ob('ROAD_WORKS', M, 0), ob('FENCE', R, 14)],
                 rows=[row(L, -8), row(L, 4)], slots=[slot('DailyTaskLetter', L, 14)])
    sign = tile('Sign post', obstacles=[ob('ROAD_SIGN', M, -2), ob('ROAD_SIGN', R, 8)],
                rows=[weave(M, L, -14), row(L, -2), weave(L, M, 8)])
    taxi = tile('Taxi rank', obstacles=[ob('TAXI', M, 0), ob('TAXI', L, 14)],
                rows=[row(R, -6), row(R, 4)], slots=[slot('Magnet', R, 14)])
    banana = tile('Banana skin', obstacles=[ob('BANANA', M, 0), ob('BURGER', L, 0)],
                  arcs=[Arc((M, COIN_Y, 0.0), from_centre=True)], rows=[row(R, -6)])
    kerb = tile('Kerb ride', obstacles=[ob('GRIND_SECTION_KERB', M, 0)],
                rows=[row(M, -4, y=0.35 + COIN_Y, dz=4, extra=2)])
    calm = tile('Traffic calming', obstacles=[ob('TRAFFIC_CALM_SIDE', L, -2),
                                              ob('TRAFFIC_CALM_SIDE_MIRROR', R, -2),
                                              ob('TRAFFIC_CALM_MID', M, 14)],
                rows=[row(M, -8), row(R, 6)])
    calm2 = tile('Traffic calming mirrored', obstacles=[ob('TRAFFIC_CALM_MID', M, 0),
                                                        ob('TRAFFIC_CALM_SIDE_MIRROR', R, 14)],
                 rows=[row(L, -8), row(L, 2)], slots=[slot('ScoreMultiplier', L, 14)])
    people = tile('Pavement people', obstacles=[ob('COFFEE_WAVING', M, 0), ob('FAT_MAN', R, 0)],
                  rows=[row(L, -8), row(L, 2)])
    footballer = tile('Footballer', obstacles=[ob('AMERICAN_FOOTBALLER', M, 2)],
                      rows=[row(R, -6), row(R, 4)], slots=[slot('Random', R, 14)])
    coffee = tile('Spilt coffee', obstacles=[ob('COFFEE_DEAD', M, 0), ob('COFFEE_DEAD', R, 0)],
                  arcs=[Arc((M, COIN_Y, 0.0), from_centre=True)], rows=[row(L, -6)])
    minibus = tile('Minibus', obstacles=[bus(M, 0, 'BUS_MINI'), bus(R, 14, 'BUS_MINI')],
                   rows=[row(R, -6), row(R, 4)])
    pipe = tile('Short pipe', obstacles=[ob('PIPE', M, 2), bus(L, 2), bus(R, 2)],
                rows=[row(M, -1, y=0.3, dz=-2)])
    arrow = tile('Height gantry', obstacles=duck_fences(2, LANES, 'ARROW_DUCK'),
                 rows=[row(M, -4, y=0.3)])
    trex = tile('Dinosaur on the loose', obstacles=[ob('TREX', M, 0)],
                rows=[row(L, -6), row(R, -6)], slots=[slot('DailyTaskLetter', M, 14)])
    segment('First steps', 'City', EASY, p['straight'], lone, fences)
    segment('Duck and go', 'City', EASY, duck, p['straight'], bollards)
    segment('Works ahead', 'City', EASY, works, sign)
    segment('Taxi and banana', 'City', EASY, taxi, banana)
    segment('Easy kerb', 'City', EASY, kerb, calm, p['straight'])
    segment('Calm streets', 'City', EASY, calm2, people)
    segment('Game day', 'City', EASY, footballer, coffee)
    segment('Minibus stop', 'City', EASY, minibus, pipe)
    segment('Low gantry', 'City', EASY, arrow, trex)
    return {'lone': lone, 'fences': fences, 'duck': duck, 'taxi': taxi, 'trex': trex}


# The city from 0.5: two things to a tile, walls of two buses, rails, pipes and springs.
def city_mid(p):
    wall_left = tile('Bus wall left open', obstacles=[bus(M, 0), bus(R, 0), ob('FENCE_JUMP', L, 8)],
                     rows=[row(L, -10)], arcs=[Arc((L, COIN_Y, 8.0), from_centre=True)])
    wall_right = tile('Bus wall right open', obstacles=[bus(L, 0), bus(M, 0), ob('BOLLARD', R, 8)],
                      rows=[row(R, -10)], arcs=[Arc((R, COIN_Y, 8.0), from_centre=True)])
    wall_middle = tile('Bus wall middle open', obstacles=[bus(L, -2, 'BENDY_BUS'),
                                                          bus(R, -2, 'BENDY_BUS')],
                       rows=[long_row(M, -12, 20)], slots=[slot('Random', M, 12)])
    rail = tile('Rail down the middle', obstacles=[ob('GRIND_SECTION', M, 0), bus(L, 0), bus(R, 0)],
                rows=[row(M, -6, y=0.7 + COIN_Y, dz=4, extra=2)], arcs=[arc(M, -12)])
    rail_switch = tile('Rail switch', obstacles=[ob('GRIND_SECTION_LEFT_RIGHT', L, 0),
                                                 ob('GRIND_SECTION_RIGHT_LEFT', R, 0),
                                                 ob('FENCE', M, -4)],
                       rows=[row(L, -6, y=0.7 + COIN_Y, dx=1.5, dz=4, extra=2)])
    pipe_long = tile('Long pipe', obstacles=[ob('PIPE_LONG', M, 8), bus(L, 8, 'BENDY_BUS'),
                                             bus(R, 8, 'BENDY_BUS')],
                     rows=[row(M, 3, y=0.3, dz=2, extra=2)])
    chock = tile('Pipe chocks', obstacles=[ob('PIPE_CHOCK', L, -4), ob('PIPE_CHOCK', M, -4),
                                           ob('PIPE', R, -4), ob('FENCE_JUMP', M, 8)],
                 rows=[row(M, -2)], arcs=[Arc((M, COIN_Y, 8.0), from_centre=True)])
    spring = tile('Spring over the buses', obstacles=[ob('SPRING_PLATFORM', M, -8),
                                                       bus(L, 6, 'BENDY_BUS_2'),
                                                       bus(R, 6, 'BENDY_BUS_2')],
                  arcs=[arc(M, -8, 'SPRING')], rows=[row(M, 16)])
    landing = tile('Spring landing', obstacles=[bus(L, -8, 'BUS_MINI'), ob('ROAD_SIGN', R, 6)],
                   rows=[row(M, -8), row(M, 4)], slots=[slot('DoubleJump', M, 10)])
    zigzag = tile('Zigzag', obstacles=[bus(M, -4), bus(L, 12), bus(R, 12)],
                  rows=[weave(L, L, -10), weave(L, M, 2), row(M, 10)])
    people = tile('Crowded pavement', obstacles=[ob('BURGER', L, -8), ob('COFFEE_WAVING', M, -8),
                                                 ob('FAT_MAN', M, 6), ob('BANANA', R, 6)],
                  rows=[row(R, -14), row(L, -2)], arcs=[Arc((R, COIN_Y, 6.0), from_centre=True)])
    fence_duck = tile('Duck and jump', obstacles=duck_fences(-6, (L, M)) + [ob('FENCE_JUMP', R, -6),
                                                                            ob('FENCE_DUCK', M, 12)],
                      rows=[row(M, -10, y=0.3)], arcs=[Arc((R, COIN_Y, -6.0), from_centre=True)])
    high_rail = tile('High rail wall', obstacles=[ob('GRIND_SECTION_HIGH', M, 0),
                                                  ob('GRIND_SECTION_HIGH', R, 0)],
                     rows=[long_row(L, -8, 16)], slots=[slot('DailyTaskLetter', L, 12)])
    kerbs = tile('Kerb steps', obstacles=rail_chain(R, -12, ['GRIND_SECTION_UP_KERB',
                                                             'GRIND_SECTION_HIGH_KERB']) +
                 [bus(M, 0)],
                 rows=[row(R, -10, y=0.6 + COIN_Y, dz=20, extra=8)])
    kerb_down = tile('Kerb down', obstacles=[ob('GRIND_SECTION_DOWN_KERB', R, -12),
                                             ob('GRIND_SECTION_LEFT_RIGHT_KERB', L, 2),
                                             ob('GRIND_SECTION_RIGHT_LEFT_KERB', R, 2)],
                     rows=[row(M, -8)])
    segment('Bus walls', 'City', MID, wall_middle, wall_left, p['straight'])
    segment('Bus walls the other way', 'City', MID, wall_middle, wall_right)
    segment('Rail and switch', 'City', MID, p['straight'], rail, rail_switch)
    segment('Under the pipes', 'City', MID, pipe_long, chock)
    segment('Springboard', 'City', MID, spring, landing)
    segment('Zigzag and people', 'City', MID, zigzag, people)
    segment('Duck jump high', 'City', MID, fence_duck, high_rail)
    segment('Kerb line', 'City', MID, p['duck'], kerbs, kerb_down)
    return {'wall_middle': wall_middle, 'spring': spring, 'landing': landing, 'zigzag': zigzag}


# The city from 0.65: buses that drive at the rider, roof runs, chained rails, and a safe line
# beside a rich one.
def city_hard(p):
    oncoming_mid = tile('Oncoming bus', obstacles=[oncoming(M, 16), ob('FENCE_JUMP', L, 12)],
                        rows=[row(R, -12), row(R, 0), row(R, 12)])
    oncoming_side = tile('Oncoming pair', obstacles=[oncoming(L, 12, 20), oncoming(R, 16, 16),
                                                     ob('FENCE_JUMP', M, 6)],
                         rows=[row(M, -14)], arcs=[Arc((M, COIN_Y, 6.0), from_centre=True)])
    roof_start = tile('Roof run', obstacles=roof_run(L, -8, ['SAFE_BUS', 'BENDY_BUS_2_TRIPLE']) +
                      [bus(M, 6, 'BENDY_BUS_2_QUAD')], rows=[row(R, -6), row(R, 10)])
    roof_end = tile('Roof run down', obstacles=[bus(L, behind('BENDY_BUS_2_TRIPLE', -19.6),
                                                    'BENDY_BUS_2_TRIPLE', roof_coins=True),
                                                ob('FENCE_JUMP', R, -6), bus(M, -8, 'BENDY_BUS')],
                    arcs=[Arc((R, COIN_Y, -6.0), from_centre=True)], rows=[row(L, 4)],
                    slots=[slot('Magnet', L, 8, 0.6)])
    ramp_roof = tile('Ramp to the roofs', obstacles=[ob('RAMP', M, -8),
                                                     bus(M, behind('BENDY_BUS_2_FIVE', 1.0),
                                                         'BENDY_BUS_2_FIVE', roof_coins=True),
                                                     bus(L, 4, 'BENDY_BUS_2'), ob('FENCE_JUMP', R, 8)],
                      arcs=[arc(M, -6, 'RAMP', 0.9), Arc((R, COIN_Y, 8.0), from_centre=True)],
                      rows=[row(R, -6)])
    roof_drop = tile('Roof drop', obstacles=[bus(L, -10), bus(R, 6),
                                             ob('FENCE_DUCK', M, 6)],
                     rows=[row(M, -2, y=0.3)], slots=[slot('ScoreMultiplier', M, -12, ROOF)])
    chain = tile('Chained rails', obstacles=rail_chain(M, -8, ['GRIND_SECTION_UP',
                                                               'GRIND_SECTION_HIGH']) +
                 [bus(R, 2, 'BENDY_BUS_2'), ob('BOLLARD', L, 12)],
                 rows=[row(M, -6, y=1.0 + COIN_Y, dz=20, extra=8), row(L, -6)],
                 arcs=[Arc((L, COIN_Y, 12.0), from_centre=True)])
    chain_down = tile('Chained rails down', obstacles=rail_chain(M, -16, ['GRIND_SECTION_DOWN']) +
                      [bus(L, -8, 'BENDY_BUS'), ob('FENCE_DUCK', R, 4)],
                      rows=[row(M, -14, y=0.9 + COIN_Y, dz=4, extra=2), row(M, 4)])
    cross = tile('Rail across', obstacles=rail_chain(R, -8, ['GRIND_SECTION_UP',
                                                             'GRIND_SECTION_RIGHT_LEFT_HIGH']) +
                 [bus(L, 0, 'BENDY_BUS_2')],
                 rows=[row(R, -6, y=1.0 + COIN_Y, dz=4, extra=2), row(M, -8)])
    rich = tile('Safe or rich', obstacles=[ob('SPRING_PLATFORM', R, -6), bus(R, 14, 'BENDY_BUS_2'),
                                           bus(M, 6, 'BENDY_BUS_2_QUAD'), ob('BOLLARD', L, 4)],
                arcs=[arc(R, -6, 'SPRING'), Arc((L, COIN_Y, 4.0), from_centre=True)],
                slots=[slot('Random', R, 20, 4.0)])
    rich_land = tile('Rich landing', obstacles=[bus(L, -4, 'BENDY_BUS'), ob('TAXI', M, 8)],
                     rows=[long_row(R, -18, 24)])
    gauntlet = tile('Gauntlet', obstacles=[bus(M, -4), ob('FENCE_JUMP', L, 4),
                                           bus(L, 16, 'BUS_MINI')],
                    rows=[row(R, -14)], arcs=[Arc((L, COIN_Y, 2.0), from_centre=True)])
    double_rail = tile('Rails left and right',
                       obstacles=rail_chain(L, -18, ['GRIND_SECTION_UP',
                                                     'GRIND_SECTION_LEFT_RIGHT_HIGH']) +
                       [ob('PIPE_CHOCK', M, -6), bus(M, 10)],
                       rows=[row(L, -16, y=1.0 + COIN_Y, dz=20, extra=8), row(R, -8)])
    segment('Oncoming traffic', 'City', HARD, oncoming_mid, oncoming_side)
    segment('Roof run', 'City', HARD, roof_start, roof_end)
    segment('Up the ramp', 'City', HARD, ramp_roof, roof_drop)
    segment('Rail chain', 'City', HARD, chain, chain_down, p['straight'])
    segment('Safe or rich', 'City', HARD, rich, rich_land)
    segment('Gauntlet', 'City', HARD, gauntlet, double_rail)
    segment('Oncoming then roofs', 'City', HARD, oncoming_mid, roof_start, roof_end)
    segment('Rail across', 'City', HARD, cross, p['straight'])
    return {'oncoming': oncoming_mid, 'gauntlet': gauntlet}


# Places with their own models: bridges, the sea crossing, the underpass and the downhill.
def city_places(p):
    arcade = tile('Arcade', 'Bridge', obstacles=[bus(M, -6)], rows=[row(L, -4), row(L, 8)])
    left = tile('Arcade left lane', 'Bridge_Left_Lane', obstacles=[ob('FENCE_JUMP', L, -10)],
                rows=[long_row(L, -2, 16)], arcs=[Arc((L, COIN_Y, -10.0), from_centre=True)])
    right = tile('Arcade right lane', 'Bridge_Right_Lane', obstacles=[ob('FENCE_JUMP', R, -12)],
                 rows=[long_row(R, 0, 16)], arcs=[Arc((R, COIN_Y, -12.0), from_centre=True)])
    middle = tile('Arcade middle lane', 'Bridge_Middle_Lane', obstacles=[ob('BOLLARD', M, -8)],
                  rows=[long_row(M, 0, 16)], arcs=[Arc((M, COIN_Y, -8.0), from_centre=True)])
    two = tile('Arcade two lanes', 'Bridge_Two_Lane', obstacles=[bus(L, -10)],
               rows=[long_row(R, -4, 18)], slots=[slot('DailyTaskLetter', R, -14)])
    road_bridge = tile('Road bridge', 'RoadBridge', obstacles=[bus(M, 0, 'BENDY_BUS')],
                       rows=[row(L, -8), row(R, 4)])
    sea_in = tile('Sea bridge start', 'City_Bridge_Start', obstacles=[ob('ROAD_SIGN', M, 4)],
                  rows=[row(L, -6), row(M, 10)])
    gap_left = tile('Broken bridge left', 'Broken_Bridge_Left', rows=[row(M, -6), row(M, 6)],
                    arcs=[arc(L, -10)])
    gap_centre = tile('Broken bridge centre', 'Broken_Bridge_Center', rows=[row(R, -6)],
                      arcs=[Arc((M, COIN_Y, 0.5), from_centre=True)])
    gap_right = tile('Broken bridge right', 'Broken_Bridge_Right', rows=[row(L, -6)],
                     arcs=[Arc((R, COIN_Y, 0.5), from_centre=True)])
    gap_all = tile('Broken bridge', 'Broken_Bridge', arcs=[Arc((M, COIN_Y, 0.5), from_centre=True)],
                   slots=[slot('Random', M, 14)])
    sea_out = tile('Sea bridge end', 'City_Bridge_End', obstacles=[bus(L, 2)], rows=[row(M, -4)])
    small = tile('Small bridge', 'Small_Bridge', obstacles=[bus(M, 2, 'BUS_MINI')],
                 rows=[row(R, -4)])
    under_in = tile('Underpass start', 'Underpass_Start', obstacles=[bus(M, 4)],
                    rows=[row(L, -4), row(L, 8)])
    under = tile('Underpass', 'Underpass_Tile', obstacles=[ob('PIPE', L, -4), ob('PIPE', R, -4),
                                                           ob('FENCE_DUCK', M, -4)],
                 rows=[row(M, -8, y=0.3)], slots=[slot('DailyTaskLetter', M, 10)])
    under_out = tile('City underpass end', 'City_Underpass_End', obstacles=[bus(R, -4)],
                     rows=[row(M, -8)])
    hill = tile('Hill', 'Hill_Down', rows=[row(M, -16, y=COIN_Y - 1), row(M, 0, y=COIN_Y - 5)])
    hill_coins = tile('Hill coins', 'Hill_Down', rows=[row(L, -16, y=COIN_Y - 1),
                                                       row(R, 0, y=COIN_Y - 5)])
    foot = tile('Foot of the hill', obstacles=[bus(M, 0), bus(R, 0)], rows=[row(L, -4)])
    segment('Under the arcades', 'City', MID, arcade, left, p['straight'], middle)
    segment('Arcade right', 'City', ANY, right, two, p['straight'])
    segment('Road bridge', 'City', EASY, road_bridge, small, p['straight'])
    segment('Sea crossing', 'City', ANY, sea_in, gap_left, gap_centre, sea_out)
    segment('Broken sea bridge', 'City', MID, sea_in, gap_right, gap_all, sea_out)
    segment('Underpass', 'City', ANY, under_in, under, under_out)
    segment('Downhill', 'City', ANY, hill, hill_coins, foot)
    return {'hill': hill, 'hill_coins': hill_coins, 'arcade': arcade, 'small': small,
            'under_in': under_in, 'under': under}


def park(p):
    pond = tile('Park pond bridge', 'Small_Bridge', obstacles=[ob('FENCE', M, 0)],
                rows=[row(L, -6), row(R, 6)])
    benches = tile('Park benches', obstacles=[ob('COFFEE_WAVING', M, -2), ob('FENCE_JUMP', L, 12)],
                   rows=[row(R, -8), row(R, 4)], arcs=[Arc((L, COIN_Y, 12.0), from_centre=True)],
                   slots=[slot('Random', R, 14)])
    picnic = tile('Picnic', obstacles=[ob('BURGER', L, 0), ob('BANANA', M, 0), ob('FAT_MAN', R, 14)],
                  rows=[row(R, -8)], arcs=[Arc((M, COIN_Y, 0.0), from_centre=True)])
    lawn = tile('Park lawn', obstacles=[ob('BOLLARD', M, 2), ob('BOLLARD', R, 2)],
                rows=[row(L, -10), row(L, 0), row(M, 10)], slots=[slot('DailyTaskLetter', L, -14)])
    rails = tile('Park rails', obstacles=[ob('GRIND_SECTION', L, 0), ob('FENCE', M, 4),
                                          ob('PIPE_CHOCK', R, 4)],
                 rows=[row(L, -6, y=0.7 + COIN_Y, dz=4, extra=2)])
    pipes = tile('Park pipes', obstacles=[ob('PIPE', L, 4), ob('PIPE', M, 4),
                                          ob('FENCE_JUMP', R, 4)],
                 rows=[row(M, 1, y=0.3)], arcs=[Arc((R, COIN_Y, 4.0), from_centre=True)])
    springs = tile('Park springs', obstacles=[ob('SPRING_PLATFORM', L, -8), ob('TREX', M, 2),
                                              ob('FENCE_JUMP', R, 2)],
                   arcs=[arc(L, -8, 'SPRING')], slots=[slot('Magnet', L, 30, 4.0)])
    meadow = tile('Park meadow', obstacles=[ob('FENCE_DUCK', R, 8)],
                  rows=[long_row(M, -16, 30)], slots=[slot('MysteryBox', M, 14)])
    buses = tile('Park buses', obstacles=[oncoming(R, 16), bus(L, 0, 'BENDY_BUS'), ob('ARROW_DUCK', M, 12)],
                 rows=[row(M, -8), row(M, 2, y=0.3)])
    roof = tile('Park roof', obstacles=roof_run(M, -8, ['SAFE_BUS', 'BENDY_BUS_2']) +
                [ob('ROAD_WORKS', L, 6), ob('FENCE_JUMP', R, 6)],
                arcs=[Arc((R, COIN_Y, 6.0), from_centre=True)])
    tunnel = tile('Park tunnel', 'Tunnel', obstacles=[bus(L, 0), bus(R, 0)],
                  rows=[long_row(M, -14, 24)])
    tunnel2 = tile('Park tunnel pipes', 'Tunnel', obstacles=[ob('PIPE_LONG', M, 0)],
                   rows=[row(L, -6), row(R, -6)])
    under_in = tile('Park underpass start', 'Underpass_Start', obstacles=[bus(M, 4)],
                    rows=[row(L, -4), row(R, 4)])
    segment('Park path', 'Park', EASY, p['park'], benches, lawn)
    segment('Park pond', 'Park', ANY, pond, picnic)
    segment('Park lawns', 'Park', EASY, lawn, pond)
    segment('Park rails', 'Park', MID, rails, pipes)
    segment('Park springs', 'Park', MID, springs, meadow)
    segment('Park traffic', 'Park', HARD, buses, roof)
    segment('Park tunnel', 'Park', ANY, tunnel, tunnel2, p['park'])
    segment('Park picnic run', 'Park', HARD, picnic, rails, springs, meadow)
    return {'under_in': under_in, 'benches': benches}


def transitions(p, places, parks):
    gate = tile('Park gate', 'Park_Gate', rows=[row(M, -12), row(M, 0)])
    tunnel_in = tile('Tunnel start', 'Tunnel_Start', rows=[row(M, -8)])
    approach = tile('Gate approach', obstacles=[bus(L, 2), ob('FENCE_JUMP', M, 2)],
                    rows=[row(R, -6)], arcs=[Arc((M, COIN_Y, 2.0), from_centre=True)])
    under_out = tile('Park underpass end', 'Park_Underpass_End', rows=[row(M, -8)])
    city_end = tile('Underpass to the city', 'City_Underpass_End', rows=[row(M, -8)])
    segment('Into the park', 'TransitionFromCity', ANY, approach, gate)
    segment('Through the tunnel', 'TransitionFromCity', ANY, p['straight'], tunnel_in)
    segment('Out of the park', 'TransitionFromPark', ANY, parks['benches'], gate)
    segment('Under the road', 'TransitionFromPark', ANY, parks['under_in'], places['under'],
            city_end)
    segment('Park underpass', 'TransitionFromPark', ANY, parks['under_in'], under_out)
    segment('Gate either way', 'TransitionGeneric', ANY, p['straight'], p['park'], gate)


def flight(places):
    ramp_start = tile('Mega ramp start', 'Mega_Ramp_Start', rows=[long_row(M, -18, 30)])
    ramp = tile('Mega ramp', 'Mega_Ramp', rows=[row(M, -18), row(M, -8, y=2.0)],
                slots=[slot('DailyTaskLetter', M, 12, 7.0)])
    segment('Mega ramp', 'GliderStart', ANY, places['hill'], places['hill_coins'], ramp_start, ramp)
    segment('Long drop', 'GliderStart', ANY, places['hill'], places['hill'], places['hill_coins'],
            ramp_start, ramp)

    def sky(name, rows, slots=()):
        return tile(name, rows=rows, slots=slots)

    high = sky('Glide high road', [long_row(M, -18, 36, AIR_Y), row(M, -8), row(M, 8)])
    spread = sky('Glide spread', [long_row(L * 2, -18, 16, AIR_Y), long_row(M, 0, 18, AIR_Y),
                                  long_row(R * 2, -18, 16, AIR_Y), row(M, 0)])
    rings = sky('Glide rings', [row(M, -18, AIR_Y, curved=True, extra=2),
                                row(M, -2, AIR_Y + 1, curved=True, extra=2),
                                row(M, 12, AIR_Y, curved=True, dz=-2)],
                [slot('Random', M, 0, AIR_Y)])
    dive = sky('Glide dive', [row(M, -18, AIR_Y, dy=-3, dz=8, extra=4), long_row(M, 2, 16)])
    weave_sky = sky('Sky weave', [weave(L * 2, R * 2, -18, AIR_Y), weave(R * 2, L * 2, -6, AIR_Y),
                                  weave(L * 2, M, 6, AIR_Y)])
    segment('Glide', 'Glider', ANY, high, rings, spread)
    segment('Glide dive', 'Glider', ANY, spread, dive, high)
    segment('Sky coins', 'GliderOrBoost', ANY, weave_sky, high)
    boost_rows = sky('Boost road', [long_row(M, -18, 36, AIR_Y), long_row(L, -18, 36)])
    boost_weave = sky('Boost weave', [weave(M, R * 2, -18, AIR_Y), weave(R * 2, M, -6, AIR_Y),
                                      long_row(M, 6, 12, AIR_Y), long_row(R, -18, 36)],
                      [slot('ScoreMultiplier', M, 0, AIR_Y)])
    segment('Boost', 'Boost', ANY, boost_rows, boost_weave, boost_rows)
    segment('Boost run', 'Boost', ANY, boost_weave, spread)
    # After a landing, in the middle lane: breathers with one thing at a time.
    touch = tile('Touchdown', rows=[long_row(M, -18, 36)], slots=[slot('Random', M, 10)])
    settle = tile('Settle', obstacles=[ob('FENCE_JUMP', L, 4), ob('FENCE_JUMP', R, 4)],
                  rows=[long_row(M, -16, 30)])
    easy_bus = tile('Easy bus', obstacles=[bus(M, 6)], rows=[row(L, -4), row(L, 8)])
    segment('Touchdown', 'Glider2', ANY, touch, settle)
    segment('Back to the street', 'Glider2', ANY, settle, easy_bus)
    segment('Glide landing', 'Glider2', ANY, touch, easy_bus, settle)


def extra_city(p, easy, mid, hard, places):
    detour = tile('Detour', obstacles=[ob('ROAD_WORKS', L, -4), ob('ROAD_WORKS', R, -4),
                                       ob('FENCE', M, 12)],
                  rows=[row(M, -10), weave(M, L, 2)], slots=[slot('Helmet', M, -12)])
    alley = tile('Bus alley', obstacles=[bus(M, -2, 'BENDY_BUS'), bus(L, 12), bus(R, 12)],
                 rows=[row(L, -10), weave(L, M, 4)], slots=[slot('CoinMultiplier', M, 16)])
    deliveries = tile('Deliveries', obstacles=[bus(R, -2, 'BUS_MINI'), ob('TAXI', M, -2),
                                               ob('BOLLARD', L, 12)],
                      rows=[row(L, -10)], arcs=[Arc((L, COIN_Y, 12.0), from_centre=True)],
                      slots=[slot('MonthlyCollectable', L, 0)])
    market = tile('Market day', obstacles=[ob('BANANA', L, -2), ob('BURGER', M, -2),
                                           ob('COFFEE_WAVING', R, 12)],
                  rows=[row(R, -10)], arcs=[Arc((L, COIN_Y, -2.0), from_centre=True)],
                  slots=[slot('ChristmasPresent', R, 0)])
    segment('Detour', 'City', EASY, detour, p['straight'], easy['trex'])
    segment('Bus alley', 'City', MID, alley, mid['zigzag'])
    segment('Deliveries', 'City', ANY, deliveries, market)
    segment('Arcade dash', 'City', HARD, hard['gauntlet'], places['arcade'], mid['wall_middle'])
    segment('Spring and sea', 'City', MID, mid['spring'], mid['landing'], places['small'])
    segment('Late works', 'City', HARD, easy['duck'], hard['oncoming'], detour)


def quiet_streets(p):
    cones = tile('Cones', obstacles=[ob('ROAD_WORKS', L, -2), ob('BOLLARD', M, 12)],
                 rows=[row(M, -10), row(R, 2)], arcs=[Arc((M, COIN_Y, 12.0), from_centre=True)])
    crossing = tile('Crossing', obstacles=[ob('FAT_MAN', M, -4), ob('COFFEE_WAVING', L, 10)],
                    rows=[row(R, -12), row(R, 0)], slots=[slot('DailyTaskLetter', M, 12)])
    corner = tile('Corner shop', obstacles=[bus(R, 0, 'BUS_MINI'), ob('FENCE_DUCK', M, 8)],
                  rows=[row(M, -8, y=0.3), row(L, 4)])
    fountain = tile('Park fountain', obstacles=[ob('FENCE', M, -2)],
                    rows=[row(R, -10), row(R, 2), row(M, 8)])
    hedge = tile('Park hedge', obstacles=[ob('FENCE_DUCK', L, -2), ob('FENCE_DUCK', R, -2),
                                          ob('FENCE_JUMP', M, 10)],
                 rows=[row(M, -10)], arcs=[Arc((M, COIN_Y, 10.0), from_centre=True)])
    kiosk = tile('Park kiosk', obstacles=[ob('BURGER', M, 0), ob('TREX', L, 0)],
                 rows=[row(R, -8), row(R, 4)], slots=[slot('Random', R, 14)])
    segment('Quiet streets', 'City', EASY, cones, crossing)
    segment('Corner shop', 'City', ANY, corner, p['straight'], cones)
    segment('Park fountain', 'Park', ANY, fountain, hedge)
    segment('Park kiosk', 'Park', MID, hedge, kiosk)


def main():
    out = Path(__file__).resolve().parents[2] / 'Assets/Resources/JSON/LevelData'
    p = plain_tiles()
    segment('Tutorial', 'Tutorial', ANY, *tutorial())
    easy = city_easy(p)
    mid = city_mid({**p, **easy})
    hard = city_hard(p)
    places = city_places(p)
    parks = park(p)
    transitions(p, places, parks)
    flight(places)
    extra_city(p, easy, mid, hard, places)
    quiet_streets(p)
    names = [t.name for t in TILES]
    assert len(names) == len(set(names)), 'two tiles of one name'
    assert len({s.name for s in SEGMENTS}) == len(SEGMENTS), 'two segments of one name'
    used = {t.name for s in SEGMENTS for t in s.tiles}
    assert used == set(names), f'tiles in no segment: {set(names) - used}'
    (out / 'ServerData_tiles.json').write_text(tiles_document(TILES))
    (out / 'ServerData_segments.json').write_text(segments_document(SEGMENTS))
    kinds = {o.kind for t in TILES for o in t.obstacles}
    print(f'{len(SEGMENTS)} segments, {len(TILES)} tiles, {len(kinds)} obstacle kinds, '
          f'{len({t.kind for t in TILES})} tile kinds')


if __name__ == '__main__':
    main()
