"""Env/Cloud1: a long cloud."""
from .kinds import cloud


def build():
    cloud(7, 1)
