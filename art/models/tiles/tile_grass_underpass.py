"""Env/SkateTiles/Tile_Grass_Underpass: inside the underpass."""
from .kinds import underpass_tile


def build():
    underpass_tile()
