"""Env/SkateTiles/Tile_Grass_Hills2Beach: the city's gate into the park."""
from .kinds import gate_tile


def build():
    gate_tile(into_park=True)
