"""The level pair's records, written exactly as the track editor writes them.

Key order, value forms and baked coin rows follow the editor's record writers; the coin rows are
computed in 32-bit floats as the editor computes them, so that the editor reads a tile back and
writes the same text. Coordinates are the tile's own: x across the lanes (-1.5, 0, 1.5), y up and
z along the track from -20 to 20.
"""
import json
import struct
from dataclasses import dataclass, field

# The editor's coin-row settings at start.
COIN_LENGTH = 8.0
COINS_PER_ROW = 4
COIN_BOW = 0.8
FIRST_INNER, SECOND_INNER = 0.33, 0.66


def f32(value):
    return struct.unpack('f', struct.pack('f', value))[0]


def v_add(a, b):
    return tuple(f32(x + y) for x, y in zip(a, b))


def v_sub(a, b):
    return tuple(f32(x - y) for x, y in zip(a, b))


def v_scale(a, s):
    return tuple(f32(x * s) for x in a)


def lerp(a, b, t):
    return v_add(a, v_scale(v_sub(b, a), t))


def bezier(points, t):
    level = list(points)
    for count in range(len(level) - 1, 0, -1):
        for j in range(count):
            level[j] = lerp(level[j], level[j + 1], t)
    return level[0]


def number(value):
    """Form F: the shortest text that reads back as the same 32-bit float."""
    value = f32(value)
    if value == int(value):
        return str(int(value))
    for digits in range(1, 10):
        text = f'{value:.{digits}g}'
        if f32(float(text)) == value:
            return text
    return repr(value)


def text(value):
    return json.dumps(value, ensure_ascii=False)


def flag(value):
    return '"True"' if value else '"False"'


def vec(v):
    parts = (f32(c) for c in v)
    return '"' + ','.join(f'{c + 0.0:.2f}' for c in parts) + '"'


def two(value):
    return f'"{f32(value) + 0.0:.2f}"'


@dataclass
class Row:
    """A coin row: COINS_PER_ROW + extra coins from `at` over COIN_LENGTH + dz, maybe bowed."""
    at: tuple
    curved: bool = False
    dx: float = 0.0
    dy: float = 0.0
    dz: float = 0.0
    extra: int = 0

    def positions(self):
        n = max(0, self.extra + COINS_PER_ROW)
        p = tuple(f32(c) for c in self.at)
        e = v_add(p, (f32(self.dx), f32(self.dy), f32(f32(COIN_LENGTH) + f32(self.dz))))
        d = v_sub(e, p)
        curve = [p, v_add(v_add(p, v_scale(d, f32(FIRST_INNER))), (0.0, f32(COIN_BOW), 0.0)),
                 v_add(v_add(p, v_scale(d, f32(SECOND_INNER))),
                       (0.0, f32(f32(COIN_BOW) + f32(self.dy)), 0.0)),
                 e]
        out = []
        for i in range(n):
            t = f32(min(1.0, max(0.0, i / (n - 1)))) if n > 1 else 0.0
            out.append(bezier(curve, t) if self.curved else lerp(p, e, t))
        return out

    def baked(self):
        return ','.join(vec(p) for p in self.positions())

    def editable(self):
        return ('{"Position":' + vec(self.at) + ',"Curved":' + flag(self.curved) +
                ',"XOffset":' + two(self.dx) + ',"YOffset":' + two(self.dy) +
                ',"ZOffset":' + two(self.dz) + ',"CoinNumOffset":"' + str(self.extra) + '"}')


def coin_arrays(rows):
    baked = ','.join(b for b in (r.baked() for r in rows) if b)
    return ('"CoinLocations":[' + baked + '],"CoinSetData":[' +
            ','.join(r.editable() for r in rows) + ']')


@dataclass
class Arc:
    """A coin arc that the game lays out for the live speed along a jump from `at`."""
    at: tuple
    jump: str = 'STANDARD'
    fewest: int = 6
    most: int = 10
    from_centre: bool = False
    preview_speed: float = 0.4

    def record(self):
        return ('{"Position":' + vec(self.at) + ',"CurrentSpeed":"' + number(self.preview_speed) +
                '","MinCoins":"' + str(self.fewest) + '","MaxCoins":"' + str(self.most) +
                '","JumpType":"' + self.jump + '","FromCenter":' + flag(self.from_centre) + '}')


@dataclass
class Slot:
    kind: str
    at: tuple
    chance: float = 100.0
    use_global: bool = True

    def record(self):
        return ('{"type":"' + self.kind + '","chance":"' + number(self.chance) +
                '","location":' + vec(self.at) + ',"UseGlobalChance":' + flag(self.use_global) + '}')


@dataclass
class Obstacle:
    kind: str
    at: tuple
    to: tuple = None          # where a moving obstacle ends; None stands still
    speed: float = 0.0
    activation: float = 0.0
    rows: list = field(default_factory=list)
    animation: str = 'DEFAULT'
    hit_sound: str = 'DEFAULT'
    idle_sound: str = 'DEFAULT'

    def record(self):
        end = self.to if self.to is not None else self.at
        zero = (0.0, 0.0, 0.0)
        return ('{"type":"' + self.kind + '","locationNodes":[' + vec(self.at) + ',' + vec(end) +
                '],"rotationNodes":[' + vec(zero) + ',' + vec(zero) + '],' +
                coin_arrays(self.rows) + ',"scale":1,"activationDistance":' +
                number(self.activation) + ',"rotationActivationDistance":0,"wrapMode":"",' +
                '"speed":' + number(self.speed) + ',"rotationSpeed":0,"animation":"' +
                self.animation + '","hitSound":"' + self.hit_sound + '","idleSound":"' +
                self.idle_sound + '"}')


@dataclass
class Tile:
    name: str
    kind: str = 'Run'
    obstacles: list = field(default_factory=list)
    slots: list = field(default_factory=list)
    rows: list = field(default_factory=list)
    arcs: list = field(default_factory=list)

    def record(self):
        return ('{"Name":' + text(self.name) + ',"Type":"' + self.kind + '","Powerups":[' +
                ','.join(s.record() for s in self.slots) + '],"Obstacles":[' +
                ','.join(o.record() for o in self.obstacles) + '],' + coin_arrays(self.rows) +
                ',"CoinCurveData":[' + ','.join(a.record() for a in self.arcs) +
                '],"CameraEffect":""}')


@dataclass
class Segment:
    name: str
    location: str
    tiles: list
    lowest: float = 0.0       # run speeds between which it may come; 0 is no bound
    highest: float = 0.0

    def record(self):
        return ('{"Name":' + text(self.name) + ',"ShouldTest":"False","EditorDev":"False",' +
                '"MaxPolyCount":0,"location":"' + self.location + '","Tiles":[' +
                ','.join(text(t.name) for t in self.tiles) + '],"MinSpawnDistance":"' +
                number(self.lowest) + '","MaxSpawnDistance":"' + number(self.highest) +
                '","TimeUntilNextAllowed":"0"}')


def tiles_document(tiles):
    return '{"Version":1,"Tiles":[' + ','.join(t.record() for t in tiles) + ']}'


def segments_document(segments):
    return ('{"Version":1,"Level":"default","Segments":[' +
            ','.join(s.record() for s in segments) + ']}')
