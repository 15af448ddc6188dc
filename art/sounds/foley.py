"""Physical pieces that the effects are built from: rushing air, knocks of wood, clanks of metal, thuds,
crackle, scraping and rolling wheels. Each returns mono samples at full strength; clips mix and level them.

A `seed` picks the noise, so two takes of one piece differ only where they should.
"""
import numpy as np

from . import dsp
from .synth import times
from .voices import count, decay, ended, modes, noise, pink, rise, skin, unit


def swish(seconds, centre, seed, q=1.2, envelope=None):
    """Air rushing past: noise through a band that moves along `centre`, a list of (time, Hz) points,
    swelling and fading over `envelope` (a function of time) or a hump over the whole length."""
    xs, hz = zip(*centre)

    def band(t, f):
        return dsp.band_gain(f, np.exp(np.interp(t, xs, np.log(hz))), q)

    sound = dsp.moving(pink(seconds, seed), band)
    t = times(seconds)
    shape_of = envelope(t) if envelope else np.sin(np.pi * np.clip(t / seconds, 0, 1)) ** 2
    return sound * shape_of


def knock(seconds, pitch, seed, ring=1.0, bright=1.0):
    """Wood struck: a few quickly damped modes and the crack of the blow."""
    t = times(seconds)
    body = modes(t, [(pitch, 1.0, 0.03 * ring), (pitch * 2.7, 0.6, 0.018 * ring), (pitch * 5.1, 0.35 * bright, 0.008 * ring)])
    crack = dsp.highpass(noise(seconds, seed), 1500) * decay(t, 0.004) * bright
    return (body + 0.6 * crack) * rise(t, 0.0008)


PLATE = (1.0, 2.32, 3.87, 5.59, 7.61, 9.9)       # a thin metal sheet's uneven modes


def clank(seconds, pitch, seed, ring=0.4, ratios=PLATE):
    """Metal struck: uneven modes that ring, the higher ones shorter, over a burst of noise."""
    t = times(seconds)
    rng = np.random.default_rng(seed)
    partials = [(pitch * r * rng.uniform(0.98, 1.02), rng.uniform(0.4, 1.0) / np.sqrt(i + 1), ring / (1 + 0.5 * i))
                for i, r in enumerate(ratios)]
    strike = dsp.bandpass(noise(seconds, seed + 1), pitch * 3, 0.7) * decay(t, 0.015)
    return (modes(t, partials) + 0.7 * strike) * rise(t, 0.0008)


def thud(seconds, pitch, seed, weight=1.0):
    """A heavy body meeting the ground: a low falling skin and a dull puff of noise."""
    t = times(seconds)
    low = skin(t, pitch * 1.8, pitch, 0.05, 0.06 + 0.08 * weight)
    puff = dsp.lowpass(noise(seconds, seed), 500 + 300 * weight) * decay(t, 0.05 * weight)
    return ended(low + 0.8 * puff) * rise(t, 0.001)


def crackle(seconds, per_second, seed, corner=3000.0, fall=None, circular=False):
    """Random little clicks: splinters, gravel, a fizzing fuse; thinning out after `fall` seconds."""
    rng = np.random.default_rng(seed)
    n = count(seconds)
    clicks = np.zeros(n)
    number = int(seconds * per_second)
    at = rng.integers(0, n, number)
    clicks[at] = rng.uniform(-1, 1, number) * rng.uniform(0.2, 1.0, number) ** 2
    out = dsp.highpass(clicks, corner, order=1, circular=circular)
    if circular:
        return out
    return ended(out * (decay(times(seconds), fall) if fall else 1.0))


def scrape(seconds, centre, seed, q=2.0, roughness=0.6, circular=False):
    """Something dragged along a hard surface: a band of noise whose strength flickers."""
    grain = 1 + roughness * dsp.lowpass(noise(seconds, seed + 1), 40, circular=circular)
    return dsp.bandpass(noise(seconds, seed), centre, q, circular=circular) * np.maximum(grain, 0)


def rolling(seconds, seed, rumble_hz=250.0, hiss_hz=1800.0, deck_hz=320.0):
    """Hard wheels on a road, as a loop: a low rumble with the deck's boom and a little grit over it."""
    bed = pink(seconds, seed, circular=True)
    rumble = dsp.shape(bed, lambda f: dsp.lowpass_gain(f, rumble_hz, 2) + 0.6 * dsp.band_gain(f, deck_hz, 3.0),
                       circular=True)
    grit = dsp.shape(noise(seconds, seed + 1), lambda f: dsp.band_gain(f, hiss_hz, 0.8) * dsp.lowpass_gain(f, 5000),
                     circular=True)
    return unit(rumble) + 0.25 * unit(grit)


def joint(pitch, seed):
    """A seam in the surface under the wheels: the front and then the back pair knock over it."""
    one = knock(0.08, pitch, seed, ring=0.6, bright=0.5)
    return dsp.mix(one, (0.055, 0.8 * knock(0.08, pitch * 0.95, seed + 1, ring=0.6, bright=0.5)))


def periodic_wobble(seconds, cycles, depth):
    """A slow swell that comes back to where it began at the end of a loop."""
    t = times(seconds)
    return 1 + depth * np.sin(2 * np.pi * cycles * t / seconds)


def within(t, start, end):
    """1 between two times with short soft edges, 0 elsewhere."""
    return rise(t - start, 0.01) * rise(end - t, 0.01)

