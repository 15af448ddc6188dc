"""Env/SkateTiles/Tile_Grass_Bridge: a street under a brick arcade, every lane open."""
from .kinds import overpass_tile


def build():
    overpass_tile((-1.5, 0.0, 1.5), 0)
