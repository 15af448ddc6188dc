"""Env/SkateTiles/Tile_Grass_Sea2Beach: the walk comes back to the shore."""
from .kinds import lake_tile


def build():
    lake_tile(land_after=24.0)
