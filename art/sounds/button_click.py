"""Audio/ButtonClick: a short, soft, rounded tock for the screens' buttons.

    python3 -m sounds.button_click RESOURCES      (from art/)

A sine that drops in pitch like a struck wooden key, a quiet overtone for definition, and a breath of
filtered noise at the front for the touch; about a tenth of a second.
"""
import os
import sys

import numpy as np

from .synth import fade, glide, level, one_pole_lowpass, times, write_ogg

NAME = 'Audio/ButtonClick'
LENGTH = 0.11
BODY_HZ = (900.0, 560.0, 0.035)       # start, end, glide time
BODY_DECAY = 0.024
OVERTONE = (2.02, 0.22, 0.009)        # ratio to the body, level, decay
TOUCH = (0.1, 0.003, 3500.0)          # noise level, decay, low-pass cutoff
NOISE_SEED = 3


def click(body_hz=BODY_HZ, length=LENGTH):
    """The tock; other buttons take the same tock at other pitches."""
    t = times(length)
    start, end, sweep = body_hz
    phase = glide(start, end, sweep, t)
    body = np.sin(phase) * np.exp(-t / BODY_DECAY)
    ratio, loudness, decay = OVERTONE
    overtone = loudness * np.sin(ratio * phase) * np.exp(-t / decay)
    amount, noise_decay, cutoff = TOUCH
    noise = np.random.default_rng(NOISE_SEED).standard_normal(len(t))
    touch = amount * one_pole_lowpass(noise, cutoff) * np.exp(-t / noise_decay)
    return fade(body + overtone + touch, attack=0.0015, release=0.02)


def main(resources):
    write_ogg(level(click()), os.path.join(resources, NAME + '.ogg'))


if __name__ == '__main__':
    main(sys.argv[1])
