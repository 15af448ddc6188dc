"""Building blocks for synthesis, and the one rule that levels every sound the same way."""
import os
import shutil
import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100
TARGET_RMS_DB = -18.0      # loudness over the part that sounds
PEAK_LIMIT_DB = -1.0       # and never closer to full scale than this
SERIAL = 1                 # a fixed stream number keeps the Ogg file the same from build to build


def times(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def glide(start_hz, end_hz, seconds, t):
    """Phase of a sine whose pitch falls exponentially from start to end over `seconds`."""
    k = np.log(end_hz / start_hz) / seconds
    held = np.minimum(t, seconds)
    phase = start_hz * np.expm1(k * held) / k + end_hz * (t - held)
    return 2 * np.pi * phase


def fade(samples, attack, release):
    """Raised-cosine ends, so the sound starts and stops at zero without a click."""
    out = samples.copy()
    a, r = int(attack * RATE), int(release * RATE)
    out[:a] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    out[len(out) - r:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(r) / r)
    out[0] = out[-1] = 0.0
    return out


def one_pole_lowpass(samples, cutoff_hz):
    alpha = 1 - np.exp(-2 * np.pi * cutoff_hz / RATE)
    out = np.zeros_like(samples)
    level = 0.0
    for i, x in enumerate(samples):
        level += alpha * (x - level)
        out[i] = level
    return out


def loudness_db(samples, gate_db=-40.0):
    """RMS in dBFS of the part that sounds: the samples above the gate, relative to the peak."""
    peak = np.max(np.abs(samples))
    loud = samples[np.abs(samples) > peak * 10 ** (gate_db / 20)]
    return 20 * np.log10(np.sqrt(np.mean(loud ** 2)))


def level(samples, gate_db=-40.0):
    """Scale to the target loudness, measured where the sound is above the gate, within the peak limit."""
    peak = np.max(np.abs(samples))
    loud = samples[np.abs(samples) > peak * 10 ** (gate_db / 20)]
    rms = np.sqrt(np.mean(loud ** 2))
    gain = min(10 ** (TARGET_RMS_DB / 20) / rms, 10 ** (PEAK_LIMIT_DB / 20) / peak)
    return samples * gain


def write_ogg(samples, path, quality=6):
    """Mono from a 1-D array, stereo from an (n, 2) one."""
    encoder = shutil.which('oggenc') or exit('oggenc is not on PATH')
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype('<i2')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, 'sound.wav')
        with wave.open(wav, 'wb') as f:
            f.setnchannels(1 if pcm.ndim == 1 else pcm.shape[1])
            f.setsampwidth(2)
            f.setframerate(RATE)
            f.writeframes(pcm.tobytes())
        subprocess.run([encoder, '--quiet', '-q', str(quality), '--serial', str(SERIAL), '-o', path, wav], check=True)
