"""Obstacles/GrindSection...Kerb: rails along a concrete kerb. The low kerb is under the 0.55 that the
rider steps up onto without a jump."""
from functools import partial

from kit.family import build_family

from .rails import rail, runs

LOW, HIGH = 0.35, 0.9
KINDS = ('', 'Up', 'Down', 'High', 'LeftToRight', 'RightToLeft')


def build():
    family = runs(LOW, HIGH, kerb=True)
    build_family({f'GrindSection{key}Kerb': partial(rail, family[key]) for key in KINDS}, 'GrindSectionKerb')
