"""The screens' sounds: button clicks, menu steps, countdown, score tally, jingles and the revive clock.

    python3 -m sounds.ui RESOURCES [NAME...]      (from art/)

One bright major key (C) runs through the jingles so that they sit together; beeps are soft squares,
rewards are struck bars and horns.
"""
import numpy as np

from . import dsp
from .button_click import click
from .clips import Clip, main
from .instruments import blip, brass, chime, mallet, phrase
from .synth import RATE, times
from .voices import chirps, count, decay, ended, midi_hz, modes, noise, rise, saw, skin

C5, E5, G5, A5, C6, E6, G6, A6, C7 = 72, 76, 79, 81, 84, 88, 91, 93, 96


def block(hz, seconds=0.06):
    """A small wood block: two short modes and the tap of the stick."""
    t = times(seconds)
    tap = 0.2 * dsp.highpass(noise(seconds, int(hz)), 3000) * decay(t, 0.002)
    return (modes(t, [(hz, 1.0, 0.012), (hz * 2.43, 0.4, 0.005)]) + tap) * rise(t, 0.0005)


def standard_click():
    return click((1000.0, 640.0, 0.035))


def back_click():
    """Lower and falling further than the standard click: a step back."""
    return click((700.0, 420.0, 0.05), length=0.13)


def steps(notes, gap=0.065):
    """Soft beeps in a row, each a little quieter."""
    return dsp.room(phrase([(i, n, 1, 1.0 - 0.15 * i) for i, n in enumerate(notes)], blip, gap, tail=0.09))


def bongo(high, low, seed):
    t = times(0.3)
    slap = dsp.bandpass(noise(0.3, seed), 2500, 1.5) * decay(t, 0.008)
    return skin(t, high, low, 0.04, 0.09) + 0.35 * slap


def bongos():
    """A quick high-low-high on two hand drums: let's go."""
    return dsp.room(dsp.mix(0.8 * bongo(470, 400, 1), (0.09, bongo(330, 280, 2)), (0.18, 0.7 * bongo(480, 410, 3))),
                    0.4, 0.1)


def popup_open():
    """A pop, and two bars a fifth apart."""
    pop = skin(times(0.1), 900, 260, 0.03, 0.03)
    return dsp.room(dsp.mix(0.8 * pop, phrase([(1, C6, 1, 0.6), (2, G6, 1, 0.5)], chime, 0.05, tail=0.35)))


def coin_jingle(seconds, seed, coins=7):
    """Loose coins: short high chimes at random pitches and times."""
    rng = np.random.default_rng(seed)
    return dsp.mix(*[(rng.uniform(0, seconds * 0.4), rng.uniform(0.2, 0.5) * chime(rng.uniform(2600, 4200), 0.3, 0.08))
                     for _ in range(coins)])


def shop_upgrade():
    """The till's latch, coins, and a run of bars up to the octave: bought."""
    run = phrase([(0, C6, 1, 0.6), (1, E6, 1, 0.6), (2, G6, 1, 0.7), (3, C7, 2, 0.8)], chime, 0.06, tail=0.45)
    return dsp.room(dsp.mix(block(1500, 0.05), coin_jingle(0.9, 5), (0.08, run)))


def fanfare(notes, step, hold):
    """Horns with bars an octave over them; the last note is held."""
    horns = phrase(notes, lambda hz, s: brass(hz, min(s, hold)), step, tail=0.15)
    bars = phrase(notes, lambda hz, s: mallet(hz * 2, 0.6, 0.8), step, tail=0.6)
    return dsp.room(dsp.mix(0.7 * horns, 0.5 * bars), 1.0, 0.2)


def achievement():
    return fanfare([(0, G5 - 12, 1, 0.7), (1, C5, 1, 0.8), (2, E5, 1, 0.8), (3, G5, 5, 1.0)], 0.1, 0.55)


def multiplier_power():
    """A synth sweeping up into a bright double stab: everything counts twice now."""
    t = times(0.5)
    hz = 180 * 2 ** (2.2 * rise(t, 0.45))
    sweep = ended(saw(hz, corner=hz * (2 + 3 * t / 0.5), order=3) * rise(t, 0.05))
    stab = [(0, C6, 1, 0.8), (1, G6, 2, 1.0)]
    horns = phrase([(at, note - 12, length, level) for at, note, length, level in stab], brass, 0.09, tail=0.3)
    return dsp.room(dsp.mix(0.6 * sweep, (0.45, phrase(stab, blip, 0.09, tail=0.3)), (0.45, 0.5 * horns)))


def unlock():
    """A latch gives, then a bright chord rolls up: a mission done."""
    chord = phrase([(0, E6, 1, 0.6), (1, G6, 1, 0.6), (2, C7, 3, 0.8)], chime, 0.05, 0.7)
    return dsp.room(dsp.mix(0.8 * block(1200, 0.05), (0.05, 0.9 * block(1800, 0.05)), (0.1, chord)), 0.8, 0.2)


def countdown_digit():
    """Each of 3, 2, 1 while the game waits to go on."""
    return dsp.room(blip(880.0, 0.2), 0.3, 0.1)


def countdown_go():
    """The end of the countdown: an octave up, a fifth over it, held a little."""
    t = times(0.55)
    tone = blip(1760.0, 0.55, brightness=3) + 0.6 * blip(1760.0 * 1.5, 0.55, brightness=2.5)
    return dsp.room(tone * (0.4 + 0.6 * decay(t, 0.3)), 0.4, 0.12)


def tally():
    """The score counting up: a fast, even patter of small ticks, seamless at any length it is stopped."""
    length, rate = 2.0, 24
    out = np.zeros(count(length))
    rng = np.random.default_rng(8)
    for i in range(int(length * rate)):
        # half a tick late, so that the seam falls between two
        dsp.place(out, count((i + 0.5) / rate), rng.uniform(0.8, 1.0) * block(2400 if i % 2 else 2000, 0.03))
    return out


def tally_end():
    return dsp.room(chime(midi_hz(C6), 0.7, 0.35) + 0.6 * mallet(midi_hz(C5), 0.7, 0.6), 0.7, 0.2)


def high_score():
    notes = [(0, C5, 1, 0.7), (1, E5, 1, 0.75), (2, G5, 1, 0.8), (3, C6, 1, 0.85), (4, E6, 1, 0.9),
             (5, G6, 6, 1.0)]
    return fanfare(notes, 0.075, 0.6)


def cymbal(seconds, seed, reverse=False):
    t = times(seconds)
    return dsp.highpass(noise(seconds, seed), 4000) * (rise(t, seconds) ** 2 if reverse else decay(t, seconds / 4))


def high_score_sting():
    """A horn chord hit out of a cymbal swell, with a glitter of bars over it."""
    swell = 0.3 * cymbal(0.35, 21, reverse=True)
    chord = sum(brass(midi_hz(n), 0.9, seed_phase=i) for i, n in enumerate((C5 - 12, E5 - 12, G5 - 12, C5)))
    sparkle = phrase([(0, C7, 1, 0.4), (1, G6, 1, 0.35), (2, E6, 1, 0.3), (3, C6, 1, 0.3)], chime, 0.05, 0.6)
    return dsp.room(dsp.mix(swell, (0.35, 0.5 * chord), (0.35, 0.3 * cymbal(1.2, 22)), (0.4, sparkle)), 1.2, 0.2)


def star():
    """A twinkle: bright bars falling and rising, with a fizz of tiny sweeps."""
    notes = [(0, C7 + 7, 1, 0.6), (1, C7, 1, 0.6), (2, G6, 1, 0.55), (3, C7 + 4, 2, 0.7)]
    bars = phrase(notes, lambda hz, s: chime(hz, s, 0.25), 0.055, tail=0.5)
    seconds = len(bars) / RATE
    fizz = 0.15 * chirps(seconds, 60, 31, 5000, 9000) * decay(times(seconds), 0.25)
    return dsp.room(bars + fizz, 0.6, 0.2)


def clock():
    """The revive countdown's clock: tick and a lower tock, a second round."""
    out = np.zeros(count(1.0))
    # the seam falls in the quiet before the tick
    dsp.place(out, count(0.05), block(1900, 0.06))
    dsp.place(out, count(0.55), 0.8 * block(1400, 0.07))
    return out


CLIPS = {
    'StandardUIClick': Clip(standard_click),
    'BackUIClick': Clip(back_click),
    'MenuForward': Clip(lambda: steps([E6, A6])),
    'MenuBack': Clip(lambda: steps([A6, E6])),
    'MenuBongoTry': Clip(bongos),
    'FacebookOpen': Clip(popup_open),
    'ShopUpgrade': Clip(shop_upgrade),
    'MenuAchievement': Clip(achievement),
    'MenuMultiplierPower': Clip(multiplier_power),
    'UIUnlock': Clip(unlock),
    # the game plays CountdownGo at each digit and Countdown at the end
    'CountdownGo': Clip(countdown_digit),
    'Countdown': Clip(countdown_go),
    'ScoreTally': Clip(tally, loop=True),
    'ScoreTallyEnd': Clip(tally_end),
    'HighScore': Clip(high_score),
    'HighScoreSting': Clip(high_score_sting),
    'Star': Clip(star),
    'GameOverTimer': Clip(clock, loop=True),
}

if __name__ == '__main__':
    main(CLIPS)
