"""What the rider picks up and puts on: coins, power-ups, letters, the magnet, the helmet and the mystery box.

    python3 -m sounds.pickups RESOURCES [NAME...]      (from art/)

The coin is played up to fourteen semitones higher for a streak, so it keeps its brightness low enough
to stay sweet an octave up.
"""
import numpy as np

from . import dsp, foley
from .clips import Clip, main
from .instruments import blip, chime, phrase
from .synth import RATE, times
from .voices import chirps, decay, fm, hit, modes, rise, saw

E6, G6, A6, B6, D7 = 88, 91, 93, 95, 98


def ching(hz, seconds):
    """Only the low modes of a chime: a streak plays it more than an octave up."""
    t = times(seconds)
    return modes(t, [(hz, 1.0, 0.22), (hz * 2.76, 0.35, 0.1), (hz * 5.4, 0.08, 0.04)]) * rise(t, 0.001)


def coin():
    """A quick two-note ching, a fourth apart."""
    return dsp.room(phrase([(0, E6, 1, 0.7), (1, A6, 1, 1.0)], ching, 0.045, tail=0.3))


def sparkle_bell(hz, seconds):
    """A chime with a metallic shimmer an octave over it."""
    return chime(hz, seconds, ring=0.3) + 0.3 * fm(hz * 2, 3.5, 1.5 * decay(times(seconds), 0.1))


def event_coin():
    """A special coin: three notes rolling up, with a glitter of sparks."""
    notes = phrase([(0, G6, 1, 0.6), (1, B6, 1, 0.7), (2, D7, 2, 0.9)], sparkle_bell, 0.05, tail=0.4)
    seconds = len(notes) / RATE
    sparks = 0.12 * chirps(seconds, 50, 4, 4500, 8000) * decay(times(seconds), 0.2)
    return dsp.room(notes + sparks, 0.6, 0.18)


def powerup():
    """A run of beeps climbing two octaves over a rising rush."""
    notes = [(i, n, 1, 0.6 + 0.08 * i) for i, n in enumerate((72, 76, 79, 84, 88, 91))]
    run = phrase(notes, lambda hz, s: blip(hz, s, brightness=5), 0.04, tail=0.3)
    rush = foley.swish(len(run) / RATE, [(0, 800), (0.3, 4000)], seed=12, q=1.5)
    return dsp.room(run + 0.25 * rush, 0.7, 0.18)


def hum(hz, seconds, seed):
    """An electric field: a buzzing saw that trembles."""
    t = times(seconds)
    buzz = saw(hz, corner=hz * 6, harmonics=24)
    tremble = 1 + 0.3 * np.sin(2 * np.pi * 18 * t + seed)
    return buzz * tremble


def magnet_on():
    """A zap, then a field charging up."""
    t = times(0.7)
    hz = 90 * 2 ** (1.4 * rise(t, 0.5))
    field = hum(hz, 0.7, 1) * rise(t, 0.05) * rise(0.7 - t, 0.15)
    zap = fm(1200 * 2 ** (-3 * t), 2.01, 6 * decay(t, 0.05)) * decay(t, 0.06)
    return dsp.room(0.7 * field + 0.5 * zap)


def magnet_off():
    """The field running down and dying."""
    t = times(0.6)
    hz = 240 * 2 ** (-1.6 * rise(t, 0.55))
    return dsp.room(hum(hz, 0.6, 2) * rise(t, 0.01) * decay(t, 0.22))


def plastic(seconds, pitch, seed):
    """A hollow plastic shell knocked: low, quickly damped, a little boxy."""
    return foley.clank(seconds, pitch, seed, ring=0.045, ratios=(1.0, 2.4, 4.6))


def helmet_equip():
    """The shell goes on, the strap clicks shut."""
    strap = foley.knock(0.05, 2600, 3, ring=0.3, bright=1.2)
    return dsp.room(dsp.mix(plastic(0.3, 380, 1), (0.12, 0.6 * strap), (0.16, 0.5 * strap)))


def helmet_lost():
    """Knocked off: a hollow bonk, then the shell bouncing away, each bounce smaller."""
    bounces = [(0.0, 1.0, 340), (0.22, 0.5, 420), (0.36, 0.3, 450), (0.46, 0.18, 470)]
    return dsp.room(dsp.mix(*[(at, level * plastic(0.25, pitch, 7 + i)) for i, (at, level, pitch) in enumerate(bounces)]))


def bling(hz, seconds):
    t = times(seconds)
    return fm(hz, 3.0, 1.2 * decay(t, 0.05)) * hit(t, 0.002, 0.25)


def letter():
    """A bell-like bling a fourth up, brighter and longer than a coin."""
    return dsp.room(phrase([(0, E6, 1, 0.7), (1, A6, 3, 1.0)], bling, 0.07, tail=0.45), 0.6, 0.2)


def spell_poof():
    """A magic puff: a burst of air falling in pitch, a low whump, and sparks rising out of it."""
    t = times(0.9)
    puff = foley.swish(0.9, [(0, 3500), (0.4, 700), (0.9, 400)], seed=9, q=0.8,
                       envelope=lambda t: hit(t, 0.01, 0.18))
    whump = foley.thud(0.4, 70, 10, weight=0.6)
    sparks = 0.35 * chirps(0.9, 70, 11, 2500, 7000) * rise(t - 0.05, 0.1) * decay(t, 0.3)
    return dsp.room(dsp.mix(puff, 0.6 * whump, sparks), 0.7, 0.15)


CLIPS = {
    'MoneyChings1': Clip(coin),
    'EventCoinChing': Clip(event_coin),
    'PowerupPickup': Clip(powerup),
    'MagnetOn': Clip(magnet_on),
    'MagnetOff': Clip(magnet_off),
    'HelmetEquip': Clip(helmet_equip),
    'HelmetLost': Clip(helmet_lost),
    'PickupLetter': Clip(letter),
    'SpellPoof': Clip(spell_poof),
}

if __name__ == '__main__':
    main(CLIPS)
