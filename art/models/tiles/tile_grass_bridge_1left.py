"""Env/SkateTiles/Tile_Grass_Bridge_1Left: the arcade with only the left lane open."""
from .kinds import overpass_tile


def build():
    overpass_tile((-1.5,), 2)
