"""Env/SkateTiles/Tile_Grass_Hills2Tunnel: the street into a tunnel under a hill."""
from .kinds import tunnel_start_tile


def build():
    tunnel_start_tile()
