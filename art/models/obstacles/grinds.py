"""Obstacles/GrindSection...: rails on posts, to be jumped onto (0.7 high, or 1.2 for the high ones)."""
from functools import partial

from kit.family import build_family

from .rails import rail, runs

LOW, HIGH = 0.7, 1.2


def build():
    build_family({'GrindSection' + key: partial(rail, run) for key, run in runs(LOW, HIGH).items()},
                 'GrindSection')
