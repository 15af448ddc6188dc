"""Env/SkateTiles/Tile_Grass_Sea: the walk over open water."""
from .kinds import lake_tile


def build():
    lake_tile()
