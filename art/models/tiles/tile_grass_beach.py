"""Env/SkateTiles/Tile_Grass_Beach: the park's walk between the grass bank and the beach."""
from .kinds import beach_tile


def build():
    beach_tile()
