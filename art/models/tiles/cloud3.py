"""Env/Cloud3: a small cloud."""
from .kinds import cloud


def build():
    cloud(5, 3)
