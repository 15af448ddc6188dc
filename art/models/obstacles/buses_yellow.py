"""Obstacles/SceneryBusYellow...: the yellow buses."""
from .buses import build_colour


def build():
    build_colour('Yellow')
