"""Env/SkateTiles/Tile_Grass_Bridge_1Middle: the arcade with only the middle lane open."""
from .kinds import overpass_tile


def build():
    overpass_tile((0.0,), 6)
