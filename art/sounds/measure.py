"""Measures the committed sounds and draws their spectrograms into art/out/sounds/ (ignored).

    python3 -m sounds.measure [NAME...]        (from art/; NAME as Jumps1, default every sound)

Per sound: length, peak and gated RMS (dBFS), the first and last sample, the seam of a loop (the step
from the last sample to the first against the steps round it: about 1 is seamless, a click stands far
above) and the spectral centroid, a rough measure of how bright it is.
"""
import glob
import os
import subprocess
import sys

import numpy as np

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AUDIO = os.environ.get('SOUNDS', os.path.join(os.path.dirname(ART), 'Assets', 'Resources', 'Audio'))
OUT = os.path.join(ART, 'out', 'sounds')
GATE_DB = -40.0
SEAM_WINDOW = 2048


def decode(path):
    channels = int(subprocess.run(['soxi', '-c', path], capture_output=True, text=True, check=True).stdout)
    raw = subprocess.run(['sox', path, '-t', 's16', '-'], capture_output=True, check=True).stdout
    return np.frombuffer(raw, '<i2').reshape(-1, channels) / 32768.0


def gated_rms_db(x):
    peak = np.max(np.abs(x))
    loud = x[np.abs(x) > peak * 10 ** (GATE_DB / 20)]
    return 20 * np.log10(np.sqrt(np.mean(loud ** 2)))


def seam(x):
    """The wrap-round step against the RMS step of the samples either side of it."""
    around = np.concatenate([x[-SEAM_WINDOW:], x[:SEAM_WINDOW]])
    local = np.sqrt(np.mean(np.diff(around, axis=0) ** 2))
    return np.max(np.abs(x[0] - x[-1])) / max(local, 1e-9)


def centroid(x, rate=44100):
    spectrum = np.abs(np.fft.rfft(x.mean(axis=1)))
    hz = np.fft.rfftfreq(len(x), 1 / rate)
    return np.sum(hz * spectrum) / np.sum(spectrum)


def spectrogram(path, name):
    os.makedirs(OUT, exist_ok=True)
    png = os.path.join(OUT, name + '.png')
    subprocess.run(['sox', path, '-n', 'remix', '-', 'spectrogram', '-x', '800', '-y', '257', '-z', '90',
                    '-t', name, '-o', png], check=True)
    return png


def main(names):
    paths = [os.path.join(AUDIO, n + '.ogg') for n in names] or sorted(glob.glob(os.path.join(AUDIO, '*.ogg')))
    print(f'{"sound":26} {"s":>6} {"peak":>6} {"rms":>6} {"first":>6} {"last":>6} {"seam":>5} {"Hz":>6}')
    for path in paths:
        name = os.path.basename(path)[:-4]
        x = decode(path)
        print(f'{name:26} {len(x) / 44100:6.2f} {20 * np.log10(np.max(np.abs(x))):6.1f} {gated_rms_db(x):6.1f} '
              f'{np.max(np.abs(x[0])):6.3f} {np.max(np.abs(x[-1])):6.3f} {seam(x):5.1f} {centroid(x):6.0f}')
        spectrogram(path, name)


if __name__ == '__main__':
    main(sys.argv[1:])
