"""Env/SkateTiles/Tile_Grass_Broke_Bridge_Centre: the sea bridge broken in its middle lane."""
from .kinds import broken_bridge_tile


def build():
    broken_bridge_tile((0.0,))
