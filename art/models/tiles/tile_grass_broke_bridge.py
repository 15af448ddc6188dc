"""Env/SkateTiles/Tile_Grass_Broke_Bridge: the sea bridge broken across every lane."""
from .kinds import broken_bridge_tile


def build():
    broken_bridge_tile((-1.5, 0.0, 1.5))
