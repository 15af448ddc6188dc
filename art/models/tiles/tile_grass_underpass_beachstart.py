"""Env/SkateTiles/Tile_Grass_Underpass_BeachStart: the park's walk into the underpass."""
from .kinds import underpass_start_tile


def build():
    underpass_start_tile(from_park=True)
