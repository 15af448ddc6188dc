"""Env/SkateTiles/Tile_Grass_Tunnel: inside the tunnel."""
from .kinds import tunnel_tile


def build():
    tunnel_tile()
