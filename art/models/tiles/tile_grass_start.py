"""Env/SkateTiles/Tile_Grass_Start: the run's first tile and the main menu's backdrop."""
from .kinds import start_tile


def build():
    start_tile()
