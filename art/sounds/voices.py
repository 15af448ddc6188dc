"""Sources of sound and the envelopes that shape them: noise, oscillators that stay under the Nyquist
limit, struck bodies (sums of ringing modes), plucked strings and drum skins.

A pitch may be a number or an array with one value per sample, so that notes can slide.
"""
import numpy as np

from . import dsp
from .synth import RATE, glide, times

NYQUIST_SHARE = 0.45        # harmonics above this share of the rate are left out


def count(seconds):
    return int(round(seconds * RATE))


def unit(sound):
    """Scaled to an RMS of 1, so that parts are mixed by their strength, not by how they were made."""
    return sound / max(np.std(sound), 1e-12)


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(count(seconds))


def pink(seconds, seed, circular=False):
    """Noise with equal energy per octave: the hiss of wind and of distant traffic."""
    white = noise(seconds, seed)
    coloured = dsp.shape(white, lambda hz: 1 / np.sqrt(np.maximum(hz, 20) / 20), circular)
    return unit(coloured)


# Envelopes, over an array of times in seconds.

def decay(t, seconds):
    return np.exp(-t / seconds)


def rise(t, seconds):
    """A raised-cosine ramp from 0 to 1."""
    x = np.clip(t / seconds, 0, 1)
    return 0.5 - 0.5 * np.cos(np.pi * x)


def hit(t, attack, seconds):
    """A quick rise, then an exponential fall."""
    return rise(t, attack) * decay(np.maximum(t - attack, 0), seconds)


def ended(sound, seconds=0.02):
    """Faded over its last moments, so that something still ringing when its time is up is not cut."""
    left = np.arange(len(sound), 0, -1) / RATE
    return sound * rise(left, seconds)


def curve(t, points):
    """Straight lines through (time, value) points, held flat past the ends."""
    xs, ys = zip(*points)
    return np.interp(t, xs, ys)


def pitch_curve(t, points):
    """Like `curve`, but straight in pitch (geometric in Hz), as a voice or an engine moves."""
    xs, ys = zip(*points)
    return np.exp(np.interp(t, xs, np.log(ys)))


def note_envelope(t, attack, hold, release):
    """Rises, holds, then falls away over `release` without a click."""
    out = rise(t, attack)
    after = t - attack - hold
    return out * np.where(after > 0, np.exp(-np.maximum(after, 0) / max(release, 1e-4) * 4), 1.0)


# Oscillators.

def phase(hz, n=None):
    """The running phase of a pitch, from 0."""
    hz = np.full(n, float(hz)) if np.isscalar(hz) else hz
    return 2 * np.pi * np.concatenate([[0.0], np.cumsum(hz[:-1])]) / RATE


def additive(hz, amplitudes, n=None, corner=None, order=2):
    """Harmonic k at amplitude `amplitudes[k - 1]`, through a low-pass at `corner` (which may move)."""
    hz = np.full(n, float(hz)) if np.isscalar(hz) else hz
    p = phase(hz)
    out = np.zeros(len(hz))
    for k, a in enumerate(amplitudes, start=1):
        audible = k * hz < NYQUIST_SHARE * RATE
        if not audible.any():
            break
        gain = a * audible
        if corner is not None:
            gain = gain * dsp.lowpass_gain(k * hz, corner, order)
        out += gain * np.sin(k * p)
    return out


def saw(hz, n=None, corner=None, harmonics=48, order=2):
    return additive(hz, [1 / k for k in range(1, harmonics + 1)], n, corner, order)


def square(hz, n=None, corner=None, harmonics=48, order=2):
    return additive(hz, [(k % 2) / k for k in range(1, harmonics + 1)], n, corner, order)


def fm(hz, ratio, index, n=None):
    """One carrier, one modulator at `ratio` times its pitch; `index` (maybe moving) is how bright."""
    if n is None and np.isscalar(hz):
        n = len(index)
    p = phase(hz, n)
    return np.sin(p + index * np.sin(ratio * p))


def modes(t, partials):
    """A struck body: (Hz, level, seconds to fall by e) for each of its modes."""
    out = np.zeros(len(t))
    for hz, amount, seconds in partials:
        if hz < NYQUIST_SHARE * RATE:
            out += amount * np.sin(2 * np.pi * hz * t) * np.exp(-t / seconds)
    return ended(out)


def skin(t, start_hz, end_hz, sweep, seconds):
    """A drum skin: a sine that drops in pitch as it dies away."""
    return ended(np.sin(glide(start_hz, end_hz, sweep, t)) * decay(t, seconds))


def pluck(hz, seconds, seed, ring=1.5, tone=0.6):
    """A plucked string (a noise burst circulating in a delay line that loses its highs).

    The line can only be whole samples long, so the string is made a little sharp and played back slower.
    `ring` is how long the fundamental takes to fall by 60 dB; `tone` from dull (0) to bright (1)."""
    wanted = RATE / hz
    period = int(np.floor(wanted - 0.5))      # the two-point average adds half a sample
    slow = (period + 0.5) / wanted
    n = count(seconds)
    made = int(np.ceil(n * slow)) + 2
    loss = 10 ** (-3 / (ring * hz))
    y = np.zeros(made + period + 1)
    burst = np.random.default_rng(seed).standard_normal(period + 1)
    smooth = np.convolve(burst, np.ones(4) / 4, mode='same')
    y[:period + 1] = tone * burst + (1 - tone) * smooth
    for start in range(period + 1, len(y), period):
        end = min(start + period, len(y))
        y[start:end] = loss * 0.5 * (y[start - period:end - period] + y[start - period - 1:end - period - 1])
    out = np.interp(np.arange(n) * slow, np.arange(len(y)), y)
    return out - np.mean(out)


def chirps(seconds, rate_per_second, seed, low_hz, high_hz, length=0.012, rising=True):
    """Many tiny sine sweeps at random times: bubbles in water, or sparkle."""
    rng = np.random.default_rng(seed)
    out = np.zeros(count(seconds))
    t = times(length)
    for _ in range(int(seconds * rate_per_second)):
        start = rng.integers(0, len(out) - len(t))
        f0 = np.exp(rng.uniform(np.log(low_hz), np.log(high_hz)))
        f1 = f0 * (1.8 if rising else 0.55)
        blip = np.sin(glide(f0, f1, length, t)) * np.sin(np.pi * t / length) ** 2
        out[start:start + len(t)] += blip * rng.uniform(0.3, 1.0)
    return out


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)
