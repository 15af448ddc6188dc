"""MainMusic: the run's tune. Upbeat, in D major at 126 beats a minute, 36 bars (68.6 s), stereo,
looping without a seam.

    python3 -m sounds.music RESOURCES      (from art/)

Form: intro (4 bars), verse (8), chorus (8), break (4), chorus again (8) and an outro (4) that leads
back into the intro. Drums, a bouncing synth bass, off-beat keys, a clean plucked guitar for the verse
tune, a bright two-saw lead for the chorus, pads and a sixteenth-note arpeggio under the choruses.

The whole piece is rendered into one circular buffer: a note or an echo that rings past the last bar
sounds on over the first, which is what it would do if the piece were played round and round.
"""
import functools

import numpy as np

from . import drums, dsp, instruments
from .clips import MUSIC, Clip, main
from .synth import RATE, loudness_db
from .voices import midi_hz, pluck

TEMPO = 126
STEP = 60 / TEMPO / 4           # a sixteenth: exactly 5250 samples at 44.1 kHz
BAR = 16

SECTIONS = (
    ('intro', 'D Bm G A'),
    ('verse', 'D Bm G A D Bm G A'),
    ('chorus', 'G A F#m Bm G A D D'),
    ('break', 'Em F#m G A'),
    ('chorus', 'G A F#m Bm G A D D'),
    ('outro', 'D Bm G A'),
)
CHORDS = {'D': (62, 66, 69), 'Bm': (62, 66, 71), 'G': (62, 67, 71), 'A': (61, 64, 69), 'F#m': (61, 66, 69),
          'Em': (64, 67, 71)}
ROOTS = {'D': 38, 'Bm': 35, 'G': 31, 'A': 33, 'F#m': 42, 'Em': 40}

# The tunes, a bar a line: a note and its length in sixteenths, r for a rest.
TUNES = {
    'verse': '''
        A4/2 D5/2 F#5/3 E5/1 D5/2 A4/2 r/2 B4/2
        D5/2 F#5/2 B5/3 A5/1 F#5/4 r/2 D5/2
        G5/3 F#5/1 E5/2 D5/2 B4/2 D5/2 G5/4
        E5/3 F#5/1 E5/2 C#5/2 A4/4 r/4
        A4/2 D5/2 F#5/3 E5/1 D5/2 A4/2 r/2 B4/2
        D5/2 F#5/2 B5/3 A5/1 B5/2 C#6/2 D6/4
        B5/3 A5/1 G5/2 F#5/2 E5/2 D5/2 B4/4
        C#5/3 D5/1 E5/4 A5/4 r/4''',
    'chorus': '''
        D6/3 B5/3 G5/2 r/2 B5/2 D6/2 E6/2
        C#6/3 A5/3 E5/2 r/2 A5/2 C#6/2 E6/2
        F#6/4 E6/2 C#6/2 A5/4 C#6/2 E6/2
        D6/3 C#6/1 B5/4 F#5/4 r/4
        D6/3 B5/3 G5/2 r/2 B5/2 D6/2 E6/2
        E6/3 C#6/3 A5/2 r/2 E6/2 F#6/2 G6/2
        F#6/4 E6/2 D6/2 A5/4 E6/2 F#6/2
        D6/8 r/8''',
    'break': '''
        E5/2 G5/2 B5/2 G5/2 E5/2 G5/2 B5/2 D6/2
        C#6/2 A5/2 F#5/2 A5/2 C#6/2 A5/2 F#5/2 E5/2
        D5/2 G5/2 B5/2 D6/2 G5/2 B5/2 D6/2 G6/2
        E6/4 C#6/4 A5/4 E5/4''',
    'outro': '''
        A4/2 D5/2 F#5/3 E5/1 D5/4 r/4
        D5/2 F#5/2 B5/4 A5/4 r/4
        G5/3 F#5/1 E5/2 D5/2 B4/4 r/4
        C#5/2 E5/2 A5/4 r/8''',
}

# Drums, a bar a pattern of sixteenths: x a full hit, o a lighter one.
GROOVES = {
    'intro': {'kick': 'x......xx.......', 'snare': '....x.......x...', 'hat': 'x.o.x.o.x.o.x.o.'},
    'verse': {'kick': 'x......xx.....x.', 'snare': '....x.......x...', 'hat': 'x.o.x.o.x.o.x.oo',
              'open': '..............x.'},
    'chorus': {'kick': 'x...x...x...x...', 'snare': '....x.......x...', 'clap': '....x.......x...',
               'hat': 'xoxoxoxoxoxoxoxo', 'open': '..x...x...x...x.'},
    'break': {'hat': 'x.o.x.o.x.o.x.o.', 'snare': '............o...'},
    'outro': {'kick': 'x......xx.....x.', 'snare': '....x.......x...', 'hat': 'x.o.x.o.x.o.x.oo',
              'open': '..............x.'},
}
FILL = {'snare': '....x.......xoxx', 'tom_high': '.............x..', 'tom_low': '...............x'}
BREAK_KICK = 'x.......x.......'                  # comes back for the break's second half
ROLL = {'kick': 'x.......x.......', 'snare': 'o.o.o.o.xoxoxxxx'}
HIT = {'x': 1.0, 'o': 0.55}

# The bass: (sixteenth, semitones over the root, length).
BASS = {
    'bounce': ((0, 0, 2), (3, 0, 1), (4, 12, 2), (6, 0, 2), (8, 0, 2), (10, 7, 2), (12, 12, 2), (14, 0, 2)),
    'drive': ((0, 0, 2), (2, 12, 2), (4, 0, 2), (6, 12, 2), (8, 0, 2), (10, 12, 2), (12, 0, 2), (14, 7, 2)),
    'hold': ((0, 0, 6), (6, 7, 2), (8, 12, 6), (14, 7, 2)),
}
BASS_OF = {'intro': 'bounce', 'verse': 'bounce', 'chorus': 'drive', 'break': 'hold', 'outro': 'bounce'}

LETTERS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def midi(name):
    """'F#5' -> 78."""
    pitch = LETTERS[name[0]] + name.count('#') - name.count('b')
    return 12 * (int(name.lstrip('ABCDEFG#b')) + 1) + pitch


def tune(text, first_step):
    """The notes of a tune as (sixteenth, MIDI note, length), counted from `first_step`."""
    notes, at = [], first_step
    for token in text.split():
        name, length = token.split('/')
        if name != 'r':
            notes.append((at, midi(name), int(length)))
        at += int(length)
    return notes


def bars():
    """Every bar of the piece: (section, chord, bar within the section, bars in the section)."""
    out = []
    for section, chords in SECTIONS:
        names = chords.split()
        out += [(section, chord, i, len(names)) for i, chord in enumerate(names)]
    return out


# Voices, each rendered once per note and length.

@functools.lru_cache(maxsize=None)
def guitar(note, steps):
    # the string's first bright scratch, rounded off: a clean guitar through a warm amplifier
    return dsp.lowpass(pluck(midi_hz(note), steps * STEP + 0.8, seed=note, ring=1.4, tone=0.45), 3200)


@functools.lru_cache(maxsize=None)
def lead(note, steps):
    return instruments.lead(midi_hz(note), steps * STEP * 0.9)


@functools.lru_cache(maxsize=None)
def bass(note, steps):
    return instruments.bass(midi_hz(note), steps * STEP * 0.92)


@functools.lru_cache(maxsize=None)
def keys(note, steps):
    return instruments.keys(midi_hz(note), steps * STEP)


@functools.lru_cache(maxsize=None)
def pad(note, steps):
    return instruments.pad(midi_hz(note), steps * STEP)


@functools.lru_cache(maxsize=None)
def arp(note, steps):
    return instruments.mallet(midi_hz(note), 0.4, hardness=0.7)


class Score:
    """Notes and hits gathered per track as (sixteenth, what, length, level)."""

    def __init__(self):
        self.tracks = {}

    def add(self, track, step, what, length=1, level=1.0):
        self.tracks.setdefault(track, []).append((step, what, length, level))

    def pattern(self, track, text, bar_start, level=1.0):
        for i, mark in enumerate(text):
            if mark in HIT:
                self.add(track, bar_start + i, track, 1, HIT[mark] * level)


def drum_bar(score, section, index, count, start):
    groove = dict(GROOVES[section])
    last = index == count - 1
    if section == 'break':
        if index >= 2:
            groove['kick'] = BREAK_KICK
        if last:
            groove.update(ROLL)
    elif last and section in ('verse', 'chorus', 'outro'):
        groove.update(FILL)
    for piece, text in groove.items():
        score.pattern(piece, text, start)
    if index == 0 and section != 'outro':
        score.add('crash', start, 'crash', level=0.8)


def harmony_bar(score, section, chord, start):
    tones = CHORDS[chord]
    for step, interval, length in BASS[BASS_OF[section]]:
        score.add('bass', start + step, ROOTS[chord] + interval, length, 1.0 if step % 4 == 0 else 0.8)
    if section in ('intro', 'verse', 'outro', 'chorus'):
        for step in (2, 6, 10, 14):
            for note in tones:
                score.add('keys', start + step, note, 2, 0.9 if step in (6, 14) else 0.75)
    if section in ('chorus', 'break'):
        for note in tones:
            score.add('pad', start, note - 12 if section == 'break' else note, BAR, 1.0)
    if section == 'chorus':
        order = (0, 1, 2, 1)
        for step in range(BAR):
            score.add('arp', start + step, tones[order[step % 4]] + 12, 1, 0.9 if step % 4 == 0 else 0.6)


def tune_bars(score, section, first_bar):
    if section not in TUNES:
        return
    notes = tune(TUNES[section], first_bar * BAR)
    for step, note, length in notes:
        if section == 'chorus':
            score.add('lead', step, note, length, 1.0)
            score.add('guitar', step, note - 12, length, 0.5)
        else:
            score.add('guitar', step, note, length, 1.0)


def compose():
    score = Score()
    all_bars = bars()
    for number, (section, chord, index, count) in enumerate(all_bars):
        start = number * BAR
        drum_bar(score, section, index, count, start)
        harmony_bar(score, section, chord, start)
        if index == 0:
            tune_bars(score, section, number)
    return score, len(all_bars) * BAR


VOICES = {'guitar': guitar, 'lead': lead, 'bass': bass, 'keys': keys, 'pad': pad, 'arp': arp}
# Loudness of each track where it plays (gated RMS, dB before the whole is levelled), place in the
# stereo field and what it is sent through.
MIX = {
    'kick': dict(level=-15, pan=0.0),
    'snare': dict(level=-21, pan=0.05, room=0.12),
    'clap': dict(level=-26, pan=-0.1, room=0.15),
    'hat': dict(level=-30, pan=0.3),
    'open': dict(level=-31, pan=0.3),
    'crash': dict(level=-29, pan=-0.25),
    'tom_high': dict(level=-24, pan=0.25, room=0.12),
    'tom_low': dict(level=-24, pan=-0.25, room=0.12),
    'bass': dict(level=-17, pan=0.0),
    'keys': dict(level=-27, pan=0.3, room=0.2, pump=0.5),
    'pad': dict(level=-27, pan=0.0, room=0.35, pump=0.6),
    'arp': dict(level=-28, pan=-0.4, echo=2, room=0.2, pump=0.3),
    'guitar': dict(level=-20, pan=-0.2, echo=3, room=0.2),
    'lead': dict(level=-19, pan=0.1, echo=3, room=0.2),
}


def sound_of(track, what, length):
    return drums.piece(what) if track not in VOICES else VOICES[track](what, length)


def pump(score, total):
    """How far the kick pushes the sustained parts down at every sample: a breathing, dancing pulse."""
    envelope = np.zeros(total)
    duck = np.exp(-np.arange(int(0.2 * RATE)) / (0.07 * RATE))
    for step, _, _, level in score.tracks.get('kick', []):
        dsp.place(envelope, int(step * STEP * RATE), level * duck)
    return np.clip(envelope, 0, 1)


def render_track(track, events, total, ducking):
    """The track in stereo, and what of it goes to the room."""
    settings = MIX[track]
    stem = np.zeros(total)
    for step, what, length, level in events:
        dsp.place(stem, int(round(step * STEP * RATE)), level * sound_of(track, what, length))
    if 'pump' in settings:
        stem *= 1 - settings['pump'] * ducking
    if 'echo' in settings:
        stem = dsp.echo(stem, settings['echo'] * STEP, 0.35, 0.35, circular=True)
    stem *= 10 ** ((settings['level'] - loudness_db(stem)) / 20)
    stereo = dsp.pan(stem, settings['pan'])
    return stereo, settings.get('room', 0.0) * stereo


def music():
    score, steps = compose()
    total = int(round(steps * STEP * RATE))
    ducking = pump(score, total)
    dry, send = np.zeros((total, 2)), np.zeros((total, 2))
    for track, events in score.tracks.items():
        stereo, to_room = render_track(track, events, total, ducking)
        dry += stereo
        send += to_room
    room = dsp.reverb(send, 1.4, 1.0, seed=5, brightness=7000, circular=True) - send
    # the lowest octave only blurs small speakers
    return dsp.highpass(dry + room, 32, order=2, circular=True)


CLIPS = {'MainMusic': Clip(music, MUSIC, loop=True, quality=4)}

if __name__ == '__main__':
    main(CLIPS)
