"""Env/SkateTiles/Tile_Grass_Bridge_2Lane: the arcade with the outer lanes open and the middle walled."""
from .kinds import overpass_tile


def build():
    overpass_tile((-1.5, 1.5), 10)
