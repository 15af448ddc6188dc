"""Env/SkateTiles/Tile_Grass_Slope: the street down a hill, 10 over the tile."""
from .kinds import slope_tile


def build():
    slope_tile()
