"""Env/SkateTiles/Tile_Grass_Bridge_1Right: the arcade with only the right lane open."""
from .kinds import overpass_tile


def build():
    overpass_tile((1.5,), 8)
