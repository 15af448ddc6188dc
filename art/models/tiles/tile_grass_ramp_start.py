"""Env/SkateTiles/Tile_Grass_Ramp_Start: the build-up to the mega ramp."""
from .kinds import ramp_start_tile


def build():
    ramp_start_tile()
