"""Env/SkateTiles/Tile_Grass_Underpass_BeachEnd: out of the underpass onto the park's walk."""
from .kinds import underpass_end_tile


def build():
    underpass_end_tile(to_park=True)
