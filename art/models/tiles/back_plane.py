"""Env/BackPlane: the far background kept 130 ahead of the camera."""
from .kinds import back_plane


def build():
    back_plane()
