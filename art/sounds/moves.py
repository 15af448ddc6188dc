"""The rider's moves on the board: jumps (the tail snapping on the road), slides, landings, skidding
landings after a long flight, lane changes and springs.

    python3 -m sounds.moves RESOURCES [NAME...]      (from art/)

Each move has takes that differ a little in pitch, timing and noise, so that repeats do not drone.
"""
import numpy as np

from . import dsp, foley
from .clips import main, takes
from .synth import glide, times
from .voices import decay, phase, rise

TAKES = (0.94, 1.0, 1.07)       # pitch of each take against the first design


def ollie(take):
    """The tail cracks on the road and the board lifts with a little rush of air."""
    pitch, seed = TAKES[take], 100 + take
    snap = foley.knock(0.12, 190 * pitch, seed, ring=1.3, bright=1.4)
    deck = foley.knock(0.1, 410 * pitch, seed + 1, ring=0.8, bright=0.6)
    lift = foley.swish(0.32, [(0, 700 * pitch), (0.32, 1600 * pitch)], seed + 2, q=1.0)
    return dsp.mix(snap, (0.012, 0.5 * deck), (0.03, 0.35 * lift))


def slide(take):
    """Down low: a rush of air falling in pitch over the scuff of the board's tail."""
    seed = 200 + take
    t = times(0.5)
    air = foley.swish(0.5, [(0, 2200 - 300 * take), (0.5, 700)], seed, q=1.1)
    scuff = foley.scrape(0.5, 1300 + 200 * take, seed + 1, q=1.5) * foley.within(t, 0.02, 0.32) * decay(t, 0.25)
    return dsp.mix(air, 0.45 * scuff)


def landing(take, weight=1.0):
    """Four wheels and the deck meet the road: a thud, a clack and a burst of rolling."""
    pitch, seed = TAKES[take], 300 + 10 * take
    t = times(0.35)
    thud = foley.thud(0.35, 62 * pitch, seed, weight)
    clack = foley.knock(0.1, 260 * pitch, seed + 1, ring=1.0, bright=0.9)
    roll = dsp.lowpass(foley.rolling(0.35, seed + 2), 1400) * rise(t, 0.01) * decay(t, 0.1)
    return dsp.mix(thud, (0.004, 0.7 * clack), (0.01, 0.15 * roll))


def skid_landing(take):
    """A hard landing from high up that slews sideways into a short, squealing skid."""
    seed = 400 + take
    t = times(0.75)
    impact = landing(take, weight=1.6)
    skid = foley.scrape(0.75, 1800 + 250 * take, seed, q=3.0, roughness=0.8)
    squeal = np.sin(glide(1150 + 90 * take, 900, 0.6, t)) * 0.3
    drag = (skid + squeal) * rise(t - 0.03, 0.04) * decay(t, 0.22)
    return dsp.mix(impact, (0.03, 0.6 * drag))


def dodge(take):
    """A quick carve into the next lane: a short rush and the wheels biting."""
    seed = 500 + take
    t = times(0.3)
    rush = foley.swish(0.3, [(0, 900 + 120 * take), (0.12, 2300 + 200 * take), (0.3, 1100)], seed, q=1.4)
    carve = foley.scrape(0.3, 900, seed + 1, q=1.2) * rise(t, 0.05) * decay(t, 0.09)
    return dsp.mix(rush, 0.3 * carve)


def spring(take):
    """Boing: a coil twangs and a wobbling tone flies up."""
    seed = 600 + take
    t = times(0.7)
    pitch = TAKES[take + 1]          # the two springs are the middle and the high take
    base = 150 * pitch
    wobble = 1 + 0.08 * np.sin(2 * np.pi * 13 * t) * decay(t, 0.3)
    hz = base * (1 + 2.2 * rise(t, 0.12)) * wobble
    tone = np.sin(phase(hz)) * decay(t, 0.35) * rise(t, 0.004)
    coil = foley.clank(0.7, 520 * pitch, seed, ring=0.25, ratios=(1.0, 2.9, 5.3))
    push = foley.thud(0.3, 80, seed + 1, weight=0.5)
    return dsp.mix(tone, 0.35 * coil, 0.5 * push)


CLIPS = {
    **takes('Jumps', ollie, 3),
    **takes('Slides', slide, 2),
    **takes('Lands', landing, 3),
    **takes('SkidLands', skid_landing, 2),
    **takes('Dodges', dodge, 3),
    **takes('Springs', spring, 2),
}

if __name__ == '__main__':
    main(CLIPS)
