"""AmbientNoise: the street behind the menus, a stereo loop: the hum of traffic a few blocks away, cars
passing by now and then, and birds in the trees.

    python3 -m sounds.street RESOURCES      (from art/)

Kept calm and unhurried so that it can run for as long as a player sits in the menus.
"""
import numpy as np

from . import dsp
from .clips import AMBIENCE, Clip, main
from .synth import times
from .voices import count, noise, phase, pink, unit

LOOP = 24.0
PASSES = ((2.0, -0.8, 0.9, 1), (8.5, 0.7, 0.6, 2), (17.5, -0.3, 0.75, 3))     # start, from side, level, seed
BIRD_CALLS = ((1.0, 0.5, 11), (4.6, -0.6, 12), (7.8, 0.3, 13), (12.2, -0.4, 14), (14.9, 0.6, 15),
              (19.3, -0.2, 16), (22.0, 0.4, 17))                                # time, place, seed


def hum():
    """Distant traffic: low, wide, slowly breathing; a different noise in each ear."""
    t = times(LOOP)
    swell = 1 + 0.2 * np.sin(2 * np.pi * 2 * t / LOOP) + 0.1 * np.sin(2 * np.pi * 5 * t / LOOP + 1)
    sides = []
    for seed in (1, 2):
        bed = pink(LOOP, seed, circular=True)
        sides.append(dsp.shape(bed, lambda hz: dsp.lowpass_gain(hz, 380, 2) + 0.08 * dsp.band_gain(hz, 1500, 0.7),
                               circular=True) * swell)
    return np.stack(sides, axis=1)


def car_pass(side, seed, seconds=5.0):
    """A car going by: tyre roar and engine swell and fade as it crosses from one side to the other."""
    t = times(seconds)
    near = np.exp(-((t - seconds / 2) / (seconds / 5)) ** 2)
    roar = dsp.shape(noise(seconds, 40 + seed), lambda hz: dsp.band_gain(hz, 700, 0.8) * dsp.lowpass_gain(hz, 2500))
    roar = roar * near
    engine_hz = 95 * (1 - 0.06 * np.tanh((t - seconds / 2) * 3))        # the pitch drops as it goes past
    engine = sum(a * np.sin(k * phase(engine_hz)) for k, a in ((1, 1.0), (2, 0.5), (3, 0.25))) * near
    sound = (unit(roar) + 0.5 * engine) * near
    return dsp.pan(sound, np.clip(side * (1 - 2 * t / seconds), -1, 1))


def bird(seed):
    """A short song of quick whistled sweeps."""
    rng = np.random.default_rng(seed)
    notes = rng.integers(3, 7)
    out = np.zeros(count(1.2))
    at = 0.0
    for _ in range(notes):
        length = rng.uniform(0.05, 0.12)
        t = times(length)
        start, end = rng.uniform(2800, 4800), rng.uniform(2500, 5500)
        hz = start * (end / start) ** (t / length) * (1 + 0.04 * np.sin(2 * np.pi * 40 * t))
        dsp.place(out, count(at), np.sin(phase(hz)) * np.sin(np.pi * t / length) ** 2, circular=False)
        at += length + rng.uniform(0.02, 0.09)
    return out


def ambience():
    out = hum()
    for start, side, level, seed in PASSES:
        dsp.place(out, count(start), 0.5 * level * car_pass(side, seed), circular=True)
    for at, place, seed in BIRD_CALLS:
        dsp.place(out, count(at), 0.2 * dsp.pan(bird(seed), place), circular=True)
    return out


CLIPS = {'AmbientNoise': Clip(ambience, AMBIENCE, loop=True, quality=3)}

if __name__ == '__main__':
    main(CLIPS)
