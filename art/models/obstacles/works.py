"""Obstacles/SceneryPipe...: the road works that are ridden through or off: pipes, ramps, the spring."""
from functools import partial

from kit.family import build_family

from .pipes import LENGTHS, pipe, pipe_chock
from .ramps import RAMPS, ramp, spring_platform


def build():
    members = {name: partial(pipe, length) for name, length in LENGTHS.items()}
    members['SceneryPipeChock'] = pipe_chock
    members.update({name: partial(ramp, *shape) for name, shape in RAMPS.items()})
    members['SpringPlatform'] = spring_platform
    build_family(members, 'SceneryPipe')
