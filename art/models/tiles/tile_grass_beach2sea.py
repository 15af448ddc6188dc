"""Env/SkateTiles/Tile_Grass_Beach2Sea: the walk leaves the shore and runs out over the water."""
from .kinds import lake_tile


def build():
    lake_tile(land_before=16.0)
