"""Reads and writes 8-bit RGBA PNG files with the standard library alone.

The atlas checks run where there is no imaging library, so the atlases are written with one filter
for every row ("up"), which a whole row undoes in a few big-integer steps; a picture that an artist
saved by hand with other filters still reads, only more slowly.
"""
import struct
import zlib

SIGNATURE = b'\x89PNG\r\n\x1a\n'
RGBA = 6
CHANNELS = 4
NONE, SUB, UP, AVERAGE, PAETH = range(5)
COMPRESSION = 9


class Picture:
    """Rows of RGBA bytes, top row first."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def alpha(self, x, y):
        return self.rows[y][x * CHANNELS + 3]

    def pixel(self, x, y):
        return tuple(self.rows[y][x * CHANNELS:(x + 1) * CHANNELS])

    def region_alpha(self, x, y, w, h):
        """The largest alpha inside a rectangle, clipped to the picture."""
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        if x1 <= x0 or y1 <= y0:
            return 0
        return max(max(self.rows[row][x0 * CHANNELS + 3:x1 * CHANNELS:CHANNELS]) for row in range(y0, y1))


def _masks(length):
    low7 = int.from_bytes(b'\x7f' * length, 'big')
    return low7, low7 ^ int.from_bytes(b'\xff' * length, 'big')


def _add(a, b, low7, high):
    """Bytewise a + b modulo 256 on whole rows packed into integers."""
    return ((a & low7) + (b & low7)) ^ ((a ^ b) & high)


def _subtract(a, b, low7, high):
    """Bytewise a - b modulo 256."""
    return ((a | high) - (b & low7)) ^ ((a ^ ~b) & high)


def _unfilter_sub(line, masks):
    """Running sums per channel, doubling the reach each step."""
    n = len(line)
    value, reach = int.from_bytes(line, 'big'), CHANNELS
    while reach < n:
        value = _add(value, value >> (8 * reach), *masks)
        reach *= 2
    return bytearray(value.to_bytes(n, 'big'))


def _unfilter_slow(kind, line, previous):
    for i in range(len(line)):
        left = line[i - CHANNELS] if i >= CHANNELS else 0
        up = previous[i]
        if kind == AVERAGE:
            line[i] = (line[i] + (left + up) // 2) & 255
            continue
        corner = previous[i - CHANNELS] if i >= CHANNELS else 0
        guess = left + up - corner
        pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
        line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    return line


def _unfilter(kind, line, previous, masks):
    if kind == NONE:
        return line
    if kind == SUB:
        return _unfilter_sub(line, masks)
    if kind == UP:
        value = _add(int.from_bytes(line, 'big'), int.from_bytes(previous, 'big'), *masks)
        return bytearray(value.to_bytes(len(line), 'big'))
    if kind in (AVERAGE, PAETH):
        return _unfilter_slow(kind, line, previous)
    raise ValueError(f'unknown PNG filter {kind}')


def _chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def read(path):
    with open(path, 'rb') as f:
        data = f.read()
    if not data.startswith(SIGNATURE):
        raise ValueError(f'{path} is not a PNG file')
    header, packed = None, b''
    for kind, body in _chunks(data):
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            packed += body
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, RGBA, 0):
        raise ValueError(f'{path}: only 8-bit RGBA without interlace is read')
    raw = zlib.decompress(packed)
    stride = width * CHANNELS
    masks = _masks(stride)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, masks)
        rows.append(line)
        previous = line
    return Picture(width, height, rows)


def _filter(kind, line, previous, masks):
    if kind == NONE:
        return bytes(line)
    if kind == UP:
        value = _subtract(int.from_bytes(line, 'big'), int.from_bytes(previous, 'big'), *masks)
        return value.to_bytes(len(line), 'big')
    out = bytearray(len(line))
    for i in range(len(line)):
        left = line[i - CHANNELS] if i >= CHANNELS else 0
        up = previous[i]
        corner = previous[i - CHANNELS] if i >= CHANNELS else 0
        if kind == SUB:
            guess = left
        elif kind == AVERAGE:
            guess = (left + up) // 2
        else:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
        out[i] = (line[i] - guess) & 255
    return bytes(out)


def _chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def write(picture, path, kind=UP):
    """Writes the picture with one filter on every row; nothing else that could change between runs."""
    stride = picture.width * CHANNELS
    masks = _masks(stride)
    raw, previous = bytearray(), bytes(stride)
    for line in picture.rows:
        raw.append(kind)
        raw += _filter(kind, line, previous, masks)
        previous = line
    header = struct.pack('>IIBBBBB', picture.width, picture.height, 8, RGBA, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(SIGNATURE + _chunk(b'IHDR', header) + _chunk(b'IDAT', zlib.compress(bytes(raw), COMPRESSION))
                + _chunk(b'IEND', b''))
