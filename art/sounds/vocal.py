"""A wordless voice: a glottal buzz through the mouth's resonances (formants), for the riders' shouts.

The buzz is a sum of harmonics falling in strength with their number; each harmonic is weighted by the
formants where it lies at that moment, so pitch and vowel can both glide. A breath of noise through the
same formants gives the onset its air.
"""
import numpy as np

from . import dsp
from .synth import times
from .voices import noise, phase, pitch_curve, unit

# Formants F1..F3 (Hz) of an adult man's vowels, and the width of each resonance.
VOWELS = {
    'u': (320, 800, 2300),
    'o': (470, 870, 2500),
    'a': (750, 1200, 2600),
    'e': (520, 1750, 2500),
}
WIDTHS = (90, 110, 170)
FORMANT_LEVELS = (1.0, 0.6, 0.25)
HIGHEST = 6000.0            # harmonics above this add nothing but fizz
FEMALE_FORMANTS = 1.17      # a shorter vocal tract


def formant_tracks(t, vowels, scale):
    """Each formant's frequency over time, gliding between the (time, vowel) points."""
    at = [time for time, _ in vowels]
    return [scale * np.interp(t, at, [VOWELS[v][j] for _, v in vowels]) for j in range(3)]


def mouth(hz, tracks):
    return sum(level * dsp.band_gain(hz, f, f / width) for f, width, level in zip(tracks, WIDTHS, FORMANT_LEVELS))


def vocalise(seconds, pitch, vowels, loudness, seed, female=False, breath=0.08):
    """`pitch` (time, Hz) points, `vowels` (time, vowel) points and `loudness` (time, level) points."""
    t = times(seconds)
    scale = FEMALE_FORMANTS if female else 1.0
    rng = np.random.default_rng(seed)
    wander = dsp.lowpass(rng.standard_normal(len(t)), 6)
    drift = 1 + 0.006 * unit(wander)
    vibrato = 1 + 0.012 * np.sin(2 * np.pi * 5.6 * t)
    f0 = pitch_curve(t, pitch) * drift * vibrato
    tracks = formant_tracks(t, vowels, scale)
    p = phase(f0)
    buzz = np.zeros(len(t))
    for k in range(1, int(HIGHEST / np.min(f0)) + 1):
        audible = k * f0 < HIGHEST
        buzz += audible * mouth(k * f0, tracks) * k ** -0.9 * np.sin(k * p)
    at = np.array([time for time, _ in vowels])

    def breathed(frame_t, hz):
        return mouth(hz, [scale * np.interp(frame_t, at, [VOWELS[v][j] for _, v in vowels]) for j in range(3)])

    air = dsp.moving(noise(seconds, seed + 1), breathed)
    level_of = np.interp(t, *zip(*loudness))
    return (unit(buzz) + breath * unit(air)) * level_of
