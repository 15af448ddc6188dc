"""Env/Cloud2: a round cloud."""
from .kinds import cloud


def build():
    cloud(4, 2)
