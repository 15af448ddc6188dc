"""Obstacles/SceneryBusRed...: the red buses."""
from .buses import build_colour


def build():
    build_colour('Red')
