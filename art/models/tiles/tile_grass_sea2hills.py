"""Env/SkateTiles/Tile_Grass_Sea2Hills: off the sea bridge into the street."""
from .kinds import from_sea_tile


def build():
    from_sea_tile()
