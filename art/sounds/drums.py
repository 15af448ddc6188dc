"""A drum kit, each piece a short mono sound made once and played as often as the music asks."""
import functools

import numpy as np

from . import dsp, foley
from .synth import times
from .voices import decay, hit, noise, rise, skin


def kick():
    """A punchy kick: a skin dropping fast from a knock to a low boom, with a click for the beater."""
    t = times(0.45)
    body = skin(t, 160, 48, 0.05, 0.22)
    beater = dsp.highpass(noise(0.45, 1), 2000) * hit(t, 0.0003, 0.003)
    return (body + 0.25 * beater) * rise(t, 0.0005)


def snare():
    """A bright snare: a short tone of the head and the rattle of the wires."""
    t = times(0.3)
    head = skin(t, 240, 180, 0.02, 0.07)
    wires = dsp.shape(noise(0.3, 2), lambda hz: dsp.highpass_gain(hz, 1200) * dsp.lowpass_gain(hz, 9000))
    return (0.7 * head + 0.6 * wires * decay(t, 0.09)) * rise(t, 0.0005)


def clap():
    """Hands together: three quick bursts and a short tail."""
    t = times(0.3)
    burst = dsp.bandpass(noise(0.3, 3), 1400, 1.2)
    beats = sum(hit(t - at, 0.0005, 0.006) * (t >= at) for at in (0.0, 0.011, 0.022))
    tail = hit(t - 0.03, 0.002, 0.07) * (t >= 0.03)
    return burst * (beats + 0.7 * tail)


def hat(open_=False):
    """Two thin cymbals: a tick when closed, a sizzle when open."""
    seconds = 0.4 if open_ else 0.08
    t = times(seconds)
    metal = dsp.shape(noise(seconds, 4 + open_), lambda hz: dsp.highpass_gain(hz, 7000, 3) * dsp.lowpass_gain(hz, 15000))
    return metal * hit(t, 0.0005, 0.12 if open_ else 0.018)


def crash():
    """A wide crash: a wash of noise over many clanging modes, dying slowly."""
    t = times(2.0)
    wash = dsp.highpass(noise(2.0, 6), 4500, 2) * hit(t, 0.001, 0.6)
    shimmer = foley.clank(2.0, 520, 7, ring=0.5, ratios=np.geomspace(1, 14, 14))
    return wash + 0.15 * dsp.highpass(shimmer, 2000)


def tom(pitch):
    t = times(0.5)
    return (skin(t, pitch * 1.4, pitch, 0.04, 0.18) + 0.1 * dsp.bandpass(noise(0.5, int(pitch)), 900, 1) * decay(t, 0.03)) \
        * rise(t, 0.0005)


KIT = {
    'kick': kick,
    'snare': snare,
    'clap': clap,
    'hat': hat,
    'open': lambda: hat(open_=True),
    'crash': crash,
    'tom_high': lambda: tom(190),
    'tom_low': lambda: tom(120),
}


@functools.lru_cache(maxsize=None)
def piece(name):
    return KIT[name]()
