"""Env/SkateTiles/Tile_Grass_Broke_Bridge_Right: the sea bridge broken in its right lane."""
from .kinds import broken_bridge_tile


def build():
    broken_bridge_tile((1.5,))
