"""Obstacles/SceneryBusBlue...: the blue buses."""
from .buses import build_colour


def build():
    build_colour('Blue')
