"""The reward cards of the screens: a card flicked over, flying in with a whoosh, and popping open.

    python3 -m sounds.cards RESOURCES [NAME...]      (from art/)
"""
import numpy as np

from . import dsp, foley
from .clips import Clip, main
from .instruments import chime
from .synth import glide, times
from .voices import decay, hit, noise, rise


def flick(seed, corner=2500.0):
    """Stiff paper snapping: a few milliseconds of bright noise."""
    t = times(0.03)
    return dsp.highpass(noise(0.03, seed), corner) * hit(t, 0.0007, 0.004)


def card_flip():
    """The edge leaves the thumb, the card turns in the air, its face slaps down."""
    turn = foley.swish(0.12, [(0, 1800), (0.12, 3500)], 301, q=1.5)
    slap = dsp.lowpass(noise(0.06, 302), 3000) * hit(times(0.06), 0.001, 0.012)
    return dsp.mix(flick(300), (0.02, 0.25 * turn), (0.13, 0.8 * slap))


def whoosh():
    """Something flat flying past: air rising and falling quickly."""
    return foley.swish(0.45, [(0, 450), (0.22, 2600), (0.45, 800)], 310, q=1.6)


def flip_pop():
    """A cork-like pop as the card opens, with a glint on top."""
    t = times(0.25)
    pop = np.sin(glide(1000, 280, 0.02, t)) * hit(t, 0.0008, 0.025)
    glint = 0.25 * chime(2093.0, 0.25, ring=0.08) * rise(t - 0.015, 0.005)
    return dsp.mix(pop, 0.5 * flick(320, corner=4000), glint * decay(t, 0.2))


CLIPS = {
    'CardFlip': Clip(card_flip),
    'Whoosh': Clip(whoosh),
    'FlipPop': Clip(flip_pop),
}

if __name__ == '__main__':
    main(CLIPS)
