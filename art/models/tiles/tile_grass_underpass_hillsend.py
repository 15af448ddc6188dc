"""Env/SkateTiles/Tile_Grass_Underpass_HillsEnd: out of the underpass into the street."""
from .kinds import underpass_end_tile


def build():
    underpass_end_tile(to_park=False)
