"""Pitched instruments shared by the jingles and the music, each a function of a pitch in Hz and a length,
and `phrase`, which strings notes of one of them together."""
import numpy as np

from . import dsp
from .synth import times
from .voices import count, decay, ended, fm, hit, midi_hz, modes, note_envelope, phase, rise, saw, square

BAR_RATIOS = (1.0, 3.93, 9.53)           # modes of a tuned wooden or metal bar, struck in the middle
CHIME_RATIOS = (1.0, 2.76, 5.40, 8.93)   # a small free bar: bright, glassy


def mallet(hz, seconds=0.5, hardness=0.5):
    """A struck bar: a round fundamental with a knock of upper modes."""
    t = times(seconds)
    ring = min(0.35, 90 / hz)
    partials = [(hz * r, a, ring * s) for r, a, s in
                zip(BAR_RATIOS, (1.0, 0.35 * hardness, 0.12 * hardness), (1.0, 0.25, 0.08))]
    return modes(t, partials) * rise(t, 0.0015)


BRIGHTEST = 12000.0                      # modes over this only whistle


def chime(hz, seconds=0.8, ring=0.5):
    """A small glassy bar; its highest modes die first."""
    t = times(seconds)
    partials = [(hz * r, a, ring * s) for r, a, s in
                zip(CHIME_RATIOS, (1.0, 0.45, 0.25, 0.12), (1.0, 0.55, 0.3, 0.18)) if hz * r < BRIGHTEST]
    return modes(t, partials) * rise(t, 0.001)


def blip(hz, seconds=0.12, brightness=6.0):
    """A soft square beep, as a game's screens speak."""
    t = times(seconds)
    return square(hz, len(t), corner=hz * brightness) * hit(t, 0.003, seconds / 3)


def brass(hz, seconds, vibrato=0.006, seed_phase=0.0):
    """A bright horn-like saw: the filter opens as the note speaks, with a late, small vibrato."""
    t = times(seconds)
    wobble = 1 + vibrato * np.sin(2 * np.pi * 5.5 * t + seed_phase) * rise(t, 0.25)
    corner = np.minimum(hz * (1.5 + 5 * rise(t, 0.06)) * (1 - 0.3 * rise(t - 0.1, seconds)), BRIGHTEST / 2)
    return saw(hz * wobble, corner=corner) * note_envelope(t, 0.02, seconds - 0.12, 0.1)


def keys(hz, seconds, bright=1.6):
    """An electric piano: a bell-like strike over a mellow sine body."""
    t = times(seconds)
    strike = fm(hz, 1.0, bright * decay(t, 0.25), len(t))
    tine = 0.15 * np.sin(phase(hz * 7.0, len(t))) * decay(t, 0.03)
    return (strike + tine) * note_envelope(t, 0.003, seconds - 0.08, 0.08) * decay(t, 1.2)


def lead(hz, seconds, corner_ratio=7.0):
    """The tune's voice: two saws a hair apart and a square under them, with a little vibrato."""
    t = times(seconds)
    wobble = 1 + 0.004 * np.sin(2 * np.pi * 5.2 * t) * rise(t - 0.12, 0.2)
    tone = (saw(hz * wobble * 1.003, corner=hz * corner_ratio) + saw(hz * wobble / 1.003, corner=hz * corner_ratio)
            + 0.5 * square(hz * wobble / 2, corner=hz * 3))
    return tone * note_envelope(t, 0.006, max(seconds - 0.05, 0), 0.05)


def bass(hz, seconds, pluck_amount=1.0):
    """A round synth bass: the filter snaps open at the note's start and settles."""
    t = times(seconds)
    corner = hz * (2.2 + 7 * pluck_amount * decay(t, 0.07))
    body = saw(hz, len(t), corner=corner, harmonics=32, order=3) + 0.6 * np.sin(phase(hz, len(t)))
    return body * note_envelope(t, 0.004, max(seconds - 0.03, 0), 0.03)


def pad(hz, seconds):
    """Soft sustained chord tone: a dull saw that swells in and out."""
    t = times(seconds)
    tone = saw(hz * 1.002, len(t), corner=hz * 3) + saw(hz / 1.002, len(t), corner=hz * 3)
    return tone * rise(t, 0.08) * rise(seconds - t, 0.12)


def phrase(notes, voice, step, tail=0.6):
    """Notes of one voice: each (start in steps, MIDI note, length in steps, level); `step` in seconds."""
    end = max(start + length for start, _, length, _ in notes) * step + tail
    out = np.zeros(count(end))
    for start, note, length, level in notes:
        sound = ended(voice(midi_hz(note), length * step + tail))
        dsp.place(out, count(start * step), level * sound, circular=False)
    return out

