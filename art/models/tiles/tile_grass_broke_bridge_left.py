"""Env/SkateTiles/Tile_Grass_Broke_Bridge_Left: the sea bridge broken in its left lane."""
from .kinds import broken_bridge_tile


def build():
    broken_bridge_tile((-1.5,))
