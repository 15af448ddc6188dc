"""Shaped parts that make an event board look like its name while it still rides like a board.

Nothing stands on the top where the feet go (the trucks' stretch), and nothing hangs under the deck
between the trucks, where a grind rail runs. Plates stick out in the deck's plane: on the right they stay
ahead of the back truck, where the rider's pushing foot goes down to the road.
"""
from kit.flat import plate
from kit.palette import gloss, glow

from .deck import THICKNESS

PLATE = 0.022                   # thickness of a cut part in the deck's plane
FIN = 0.016                     # of a standing fin


def cut(outline, z, top, side=None, bottom=None, mirror=False, drop=0.004):
    """A flat part in the deck's plane, its outline in plan about the point `z` of the deck, tilted with the
    kick there; `mirror` adds its twin on the other side."""
    def add(m, deck):
        pitch = deck.tangent(z)
        shapes = [outline] + ([[(-x, v) for x, v in outline]] if mirror else [])
        for shape in shapes:
            local = [(x, v - z) for x, v in shape]
            with m.at((0, deck.rise(z) - drop, z), rx=90 + pitch):
                plate(m, local, PLATE, _c(top), _c(side or top), _c(bottom or side or top))
    return add


def fin(outline, z, colour, side=None, x=0.0):
    """A fin standing on the deck along its length: `outline` in (z, height over the top there), stood at
    the point `z`; heights below 0 sink into the deck."""
    def add(m, deck):
        local = [(-(u - z), v + deck.rise(u) - deck.rise(z)) for u, v in outline]
        with m.at((x - FIN / 2, deck.rise(z), z), ry=90):
            plate(m, local, FIN, _c(colour), _c(side or colour), _c(colour))
    return add


def tube(path, radius, colour, sides=7, follow=True):
    """A rounded part along a path of (x, height, z); with `follow` the height is over the deck's top."""
    def add(m, deck):
        points = [(x, y + (deck.rise(z) if follow else 0.0), z) for x, y, z in path]
        m.tube(points, radius, _c(colour), sides)
    return add


def cone(z, length, radius, colour, inner=None, sides=7, y=-THICKNESS / 2):
    """A nozzle opening backwards from the tail, its mouth at `z` - `length`; `inner` colours the inside."""
    def add(m, deck):
        base = deck.rise(z) + y
        profile = [(0.0, 0.0), (radius * 0.6, 0.0), (radius, length), (radius * 0.75, length)]
        colours = lambda i, j: _c(inner) if inner and j == len(profile) - 2 else _c(colour)
        m.lathe((0, base, z), profile, sides, None, face_colour=colours, rx=-90)
    return add


def flare(z, length, radius, colours, sides=6, y=-THICKNESS / 2):
    """A glowing exhaust flame streaming back from `z`, hottest at its root."""
    def add(m, deck):
        base = deck.rise(z) + y
        profile = [(radius, 0.0), (radius * 0.8, length * 0.4), (0.0, length)]
        m.lathe((0, base, z), profile, sides, None, face_colour=lambda i, j: glow(colours[min(j, len(colours) - 1)]),
                rx=-90)
    return add


def block(centre, size, colour, bevel=0.01):
    """A box standing on the deck's top at `centre` (x, height of its middle over the top, z)."""
    def add(m, deck):
        x, y, z = centre
        m.box((x, deck.rise(z) + y, z), size, _c(colour), bevel)
    return add


def _c(colour):
    """Parts are glossy unless given a finished colour."""
    return gloss(colour) if isinstance(colour, str) else colour
