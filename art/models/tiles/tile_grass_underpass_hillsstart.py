"""Env/SkateTiles/Tile_Grass_Underpass_HillsStart: the street into the underpass."""
from .kinds import underpass_start_tile


def build():
    underpass_start_tile(from_park=False)
