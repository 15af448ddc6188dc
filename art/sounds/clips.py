"""Finishing a clip the same way everywhere: level by its kind, peaks held under the ceiling, ends
faded (one-shots) or left whole (loops), and written as Audio/<name>.ogg.

Each module of sounds lists its clips as {name: Clip} and ends with `clips.main(CLIPS)`, which builds
them all or only those named after the resource folder on the command line.
"""
import functools
import os
import sys
from dataclasses import dataclass
from typing import Callable

import numpy as np

from . import dsp
from .synth import RATE, TARGET_RMS_DB, fade, loudness_db, write_ogg

# Loudness of each kind (gated RMS, dBFS): effects match the button click; what plays for long sits under them.
EFFECT = TARGET_RMS_DB
RIDE = -20.0          # the rider's own loops, under the one-shots that mark events
MUSIC = -20.0
AMBIENCE = -22.0
IDLE = -24.0          # engines of the buses in the cells ahead; several may run at once
CEILING_DB = -2.0     # under the -1 dB limit, with room for the encoder's overshoot


@dataclass
class Clip:
    make: Callable[[], np.ndarray]
    loudness: float = EFFECT
    loop: bool = False
    quality: int = 6


def takes(name, make, number, **kind):
    """A list of the catalogue: <name>1 .. <name>N, made by make(0) .. make(N - 1)."""
    return {f'{name}{i + 1}': Clip(functools.partial(make, i), **kind) for i in range(number)}


def master(sound, loudness, loop):
    """Scale to the loudness; where that pushes peaks over the ceiling, limit them and scale again."""
    ceiling = 10 ** (CEILING_DB / 20)
    for _ in range(4):
        sound = sound * 10 ** ((loudness - loudness_db(sound)) / 20)
        if np.max(np.abs(sound)) <= ceiling:
            break
        sound = dsp.limit(sound, CEILING_DB, circular=loop)
    return sound * min(1.0, ceiling / np.max(np.abs(sound)))


LEAD_IN = 0.004       # silence before a one-shot, which the encoder's smear of a sharp attack falls into


def finish(sound, attack=0.002, release=0.03):
    """A one-shot's ends, faded so that it starts and stops at zero."""
    if sound.ndim == 2:
        return np.stack([finish(sound[:, c], attack, release) for c in range(sound.shape[1])], axis=1)
    return np.concatenate([np.zeros(int(LEAD_IN * RATE)), fade(sound, attack, release)])


def build(name, clip, resources):
    sound = clip.make()
    sound = master(sound if clip.loop else finish(sound), clip.loudness, clip.loop)
    write_ogg(sound, os.path.join(resources, 'Audio', name + '.ogg'), quality=clip.quality)


def main(catalogue, argv=None):
    argv = sys.argv[1:] if argv is None else argv
    resources, only = argv[0], set(argv[1:])
    for name, clip in catalogue.items():
        if not only or name in only:
            build(name, clip, resources)
