"""Filters and effects on whole sounds at once.

numpy has no fast recursive filters, so filtering happens in the frequency domain: a filter is a gain
for each frequency (zero phase). A loop is filtered circularly, which keeps its seam seamless; a one-shot
is padded first so that nothing wraps round from its end to its start. Every function takes mono (n,)
or stereo (n, 2) samples and returns the same shape.
"""
import numpy as np

from .synth import RATE

PAD = 0.3                   # seconds of silence round a one-shot while it is filtered
FRAME, HOP = 1024, 256      # for filters that change over time: 23 ms frames, four to a frame


def _padded(samples, circular):
    if circular:
        return samples, 0
    pad = int(PAD * RATE)
    widths = ((pad, pad),) + ((0, 0),) * (samples.ndim - 1)
    return np.pad(samples, widths), pad


def _per_bin(gain, samples):
    return gain[:, None] if samples.ndim == 2 else gain


def shape(samples, response, circular=False):
    """Zero-phase filter: `response(hz)` gives the gain at each frequency of an array."""
    x, pad = _padded(samples, circular)
    hz = np.fft.rfftfreq(len(x), 1 / RATE)
    y = np.fft.irfft(np.fft.rfft(x, axis=0) * _per_bin(response(hz), x), n=len(x), axis=0)
    return y[pad:pad + len(samples)]


# Gains of the classic analogue shapes, for `shape` and `moving`; hz and the corner may be arrays.

def lowpass_gain(hz, corner, order=2):
    return 1 / np.sqrt(1 + (hz / corner) ** (2 * order))


def highpass_gain(hz, corner, order=2):
    return 1 / np.sqrt(1 + (corner / np.maximum(hz, 1e-3)) ** (2 * order))


def band_gain(hz, centre, q):
    """A resonance: 1 at the centre, narrower as q grows."""
    ratio = np.maximum(hz, 1e-3) / centre
    return 1 / np.sqrt(1 + q * q * (ratio - 1 / ratio) ** 2)


def lowpass(samples, corner, order=2, circular=False):
    return shape(samples, lambda hz: lowpass_gain(hz, corner, order), circular)


def highpass(samples, corner, order=2, circular=False):
    return shape(samples, lambda hz: highpass_gain(hz, corner, order), circular)


def bandpass(samples, centre, q, circular=False):
    return shape(samples, lambda hz: band_gain(hz, centre, q), circular)


def moving(samples, response, circular=False):
    """A filter that changes over time: `response(t, hz)` gets a column of frame times (seconds from the
    start) and a row of frequencies and gives their gains. Short overlapping frames, each filtered alone."""
    x, pad = _padded(samples, circular)
    n = len(x)
    count = -(-n // HOP)
    index = (np.arange(count)[:, None] * HOP + np.arange(FRAME)[None, :]) % n
    window = np.hanning(FRAME + 1)[:-1]
    frames = x[index] * (window[:, None] if x.ndim == 2 else window)
    t = ((np.arange(count) * HOP + FRAME / 2 - pad) / RATE)[:, None]
    gain = response(t, np.fft.rfftfreq(FRAME, 1 / RATE)[None, :])
    spectra = np.fft.rfft(frames, axis=1) * (gain[:, :, None] if x.ndim == 2 else gain)
    filtered = np.fft.irfft(spectra, n=FRAME, axis=1)
    # a periodic Hann window overlapping four times sums to two
    channels = [filtered] if x.ndim == 1 else [filtered[:, :, c] for c in range(x.shape[1])]
    y = np.stack([np.bincount(index.ravel(), c.ravel(), minlength=n) / 2 for c in channels], axis=-1)
    y = y[:, 0] if x.ndim == 1 else y
    return y[pad:pad + len(samples)]


def _shift(x, by, fill):
    """x moved later by `by` samples (earlier when negative), with `fill` coming in."""
    out = np.roll(x, by, axis=0)
    if fill is not None:
        if by > 0:
            out[:by] = fill
        elif by < 0:
            out[by:] = fill
    return out


def _running_min(x, half, circular):
    """Minimum over [i - half, i + half], by windows that triple."""
    out, span = x.copy(), 0
    fill = None if circular else 1.0
    while span < half:
        step = min(2 * span + 1, half - span)
        out = np.minimum(out, np.minimum(_shift(out, step, fill), _shift(out, -step, fill)))
        span += step
    return out


def _centred_mean(x, half, circular):
    width = 2 * half + 1
    ext = np.concatenate([x[-half:], x, x[:half]]) if circular else np.pad(x, half, mode='edge')
    total = np.concatenate([[0.0], np.cumsum(ext)])
    return (total[width:] - total[:-width]) / width


def limit(samples, ceiling_db=-1.0, lookahead=0.003, circular=False):
    """Holds peaks under the ceiling with a smooth gain that starts to fall before each peak.

    The smoothing window is no wider than the minimum's, so the gain never rises above what any
    sample needs."""
    ceiling = 10 ** (ceiling_db / 20)
    peak = np.abs(samples) if samples.ndim == 1 else np.max(np.abs(samples), axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-12))
    half = max(1, int(lookahead * RATE))
    gain = _centred_mean(_running_min(need, half, circular), half, circular)
    return samples * (gain[:, None] if samples.ndim == 2 else gain)


def delayed(samples, seconds, circular=False):
    """The sound moved later; a loop's end comes round to its start."""
    by = int(round(seconds * RATE))
    return _shift(samples, by, None if circular else 0.0)


def echo(samples, seconds, feedback, mix, circular=False):
    """Repeats every `seconds`, each `feedback` times the last, until they fade under -60 dB."""
    wet, gain, k = np.zeros_like(samples), feedback, 1
    while gain > 1e-3 and k * seconds * RATE < len(samples):
        wet += gain * delayed(samples, k * seconds, circular)
        gain *= feedback
        k += 1
    return samples + mix * wet / max(feedback, 1e-9)


def _convolve(x, ir, circular):
    n = len(x) if circular else len(x) + len(ir)
    if circular and len(ir) > n:
        ir = ir[:n]
    y = np.fft.irfft(np.fft.rfft(x, n=n) * np.fft.rfft(ir, n=n), n=n)
    return y[:len(x)]


def reverb(samples, seconds, mix, seed, brightness=6000.0, circular=False):
    """A room: decaying noise as the impulse response (-60 dB after `seconds`), a different one per
    channel so that a mono sound comes out wide. Mono in gives stereo out."""
    rng = np.random.default_rng(seed)
    t = np.arange(int(seconds * RATE)) / RATE
    decay = np.exp(-6.9 * t / seconds)
    stereo = samples if samples.ndim == 2 else np.stack([samples, samples], axis=1)
    out = stereo.copy()
    for c in range(2):
        ir = lowpass(rng.standard_normal(len(t)) * decay, brightness, order=1)
        ir /= np.sqrt(np.sum(ir ** 2))
        out[:, c] += mix * _convolve(stereo[:, c], ir, circular)
    return out


def room(sound, seconds=0.6, mix=0.15, seed=11, top=11000.0):
    """A little space round a dry effect, kept mono as the game plays effects, and the fizz over
    `top` Hz rolled off."""
    return lowpass(reverb(sound, seconds, mix, seed, brightness=5000).mean(axis=1), top)


def place(buffer, start, sound, circular=True):
    """Adds `sound` into `buffer` from sample `start`; in a loop what runs past the end goes on at the start."""
    n = len(buffer)
    if not circular:
        end = min(n, start + len(sound))
        if end > start >= 0:
            buffer[start:end] += sound[:end - start]
        return
    if sound.ndim < buffer.ndim:
        sound = sound[:, None]
    start %= n
    while len(sound):
        piece = min(len(sound), n - start)
        buffer[start:start + piece] += sound[:piece]
        sound, start = sound[piece:], 0


def pan(sound, position):
    """Mono to stereo at -1 (left) .. 1 (right), keeping its power; the position may move."""
    angle = (position + 1) * np.pi / 4
    return np.stack([sound * np.cos(angle), sound * np.sin(angle)], axis=1)


def seamless(sound, overlap):
    """A loop from a sound rendered `overlap` seconds longer than the loop: its tail is faded into its head."""
    k = int(overlap * RATE)
    length = len(sound) - k
    out = sound[:length].copy()
    ramp = np.sin(np.linspace(0, np.pi / 2, k)) ** 2
    ramp = ramp[:, None] if sound.ndim == 2 else ramp
    # equal power: the two halves are unrelated noise-like sound
    out[:k] = sound[:k] * np.sqrt(ramp) + sound[length:] * np.sqrt(1 - ramp)
    return out


def mix(*parts):
    """Sums sounds of any lengths; a part given as (seconds, sound) comes in that late."""
    timed = [p if isinstance(p, tuple) else (0.0, p) for p in parts]
    starts = [int(round(s * RATE)) for s, _ in timed]
    out = np.zeros(max(start + len(sound) for start, (_, sound) in zip(starts, timed)))
    for start, (_, sound) in zip(starts, timed):
        out[start:start + len(sound)] += sound
    return out
