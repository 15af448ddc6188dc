"""Checks on the sound kit's building blocks, and that art/build makes every clip the sound modules list.

    python3 -m unittest discover -s art/tests -t art
"""
import importlib
import importlib.machinery
import importlib.util
import os
import unittest

import numpy as np

from sounds import dsp
from sounds.clips import master
from sounds.synth import RATE, loudness_db
from sounds.voices import pluck

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def build_script():
    loader = importlib.machinery.SourceFileLoader('art_build', os.path.join(ART, 'build'))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader('art_build', loader))
    loader.exec_module(module)
    return module


def loudest_partial(sound):
    spectrum = np.abs(np.fft.rfft(sound * np.hanning(len(sound)), n=8 * len(sound)))
    return np.argmax(spectrum) * RATE / (8 * len(sound))


class Kit(unittest.TestCase):
    def test_limiter_holds_every_peak_and_leaves_quiet_sound_alone(self):
        rng = np.random.default_rng(1)
        sound = 0.1 * rng.standard_normal(RATE)
        sound[RATE // 2] = 3.0
        limited = dsp.limit(sound, -6.0)
        self.assertLessEqual(np.max(np.abs(limited)), 10 ** (-6 / 20) + 1e-9)
        np.testing.assert_allclose(limited[:RATE // 4], sound[:RATE // 4])

    def test_master_reaches_the_loudness_under_the_ceiling(self):
        t = np.arange(RATE) / RATE
        spiky = np.sin(2 * np.pi * 220 * t) * np.exp(-t / 0.05) + 0.02 * np.sin(2 * np.pi * 300 * t)
        for loop in (False, True):
            out = master(spiky, -18.0, loop)
            self.assertLessEqual(np.max(np.abs(out)), 10 ** (-2 / 20) + 1e-9)
            self.assertAlmostEqual(loudness_db(out), -18.0, delta=1.0)

    def test_a_loop_filtered_circularly_has_no_seam(self):
        noise = np.random.default_rng(2).standard_normal(RATE)
        loop = dsp.lowpass(noise, 300, circular=True)
        steps = np.diff(loop)
        self.assertLess(abs(loop[0] - loop[-1]), 4 * np.sqrt(np.mean(steps ** 2)))

    def test_sounds_placed_past_a_loops_end_go_on_at_its_start(self):
        buffer = np.zeros(10)
        dsp.place(buffer, 8, np.arange(1.0, 5.0))
        np.testing.assert_array_equal(buffer, [3, 4, 0, 0, 0, 0, 0, 0, 1, 2])

    def test_plucked_strings_are_in_tune_high_and_low(self):
        for hz in (110.0, 440.0, 1318.5):
            strongest = loudest_partial(pluck(hz, 0.5, seed=1)[RATE // 20:])
            harmonic = round(strongest / hz)
            self.assertAlmostEqual(1200 * np.log2(strongest / (harmonic * hz)), 0, delta=8, msg=hz)


class Catalogue(unittest.TestCase):
    def test_build_writes_exactly_the_clips_each_sound_module_makes(self):
        for asset in build_script().ASSETS:
            if not asset.module.startswith('sounds.') or asset.module == 'sounds.button_click':
                continue
            listed = {os.path.basename(f)[:-len('.ogg')] for f in asset.files}
            made = set(importlib.import_module(asset.module).CLIPS)
            self.assertEqual(listed, made, asset.module)


if __name__ == '__main__':
    unittest.main()
