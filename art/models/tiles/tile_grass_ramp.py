"""Env/SkateTiles/Tile_Grass_Ramp: the mega ramp."""
from .kinds import ramp_tile


def build():
    ramp_tile()
