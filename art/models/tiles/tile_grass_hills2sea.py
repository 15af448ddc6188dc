"""Env/SkateTiles/Tile_Grass_Hills2Sea: the street out onto the sea bridge."""
from .kinds import to_sea_tile


def build():
    to_sea_tile()
