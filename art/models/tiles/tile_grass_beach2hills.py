"""Env/SkateTiles/Tile_Grass_Beach2Hills: the park's gate back into the city."""
from .kinds import gate_tile


def build():
    gate_tile(into_park=False)
