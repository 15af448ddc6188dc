"""Crashes into what stands on the road: a bus, a sign, something wooden, anything else.

    python3 -m sounds.hits RESOURCES [NAME...]      (from art/)

A crash ends the run, so each is short and heavy: the body of the rider meeting the thing, and the
thing's own voice ringing after it.
"""
import numpy as np

from . import dsp, foley
from .clips import main, takes
from .synth import times
from .voices import decay, rise

TAKES = (1.0, 0.9, 1.1)


def body(take, seed):
    """The rider's own thump, common to every crash."""
    return foley.thud(0.4, 58 * TAKES[take], seed, weight=1.3)


def bus(take):
    """A big hollow metal side: a deep boom, a panel that rings, a crunch of it giving."""
    seed = 700 + 10 * take
    panel = foley.clank(0.9, 95 * TAKES[take], seed, ring=0.5)
    skin_ring = foley.clank(0.6, 410 * TAKES[take], seed + 1, ring=0.18)
    crunch = dsp.bandpass(foley.crackle(0.4, 900, seed + 2, corner=800, fall=0.09), 1800, 0.7)
    return dsp.mix(body(take, seed + 3), 0.8 * panel, 0.4 * skin_ring, 2.5 * crunch)


def default(take):
    """Something solid and dull: a thump, a clatter of bits."""
    seed = 800 + 10 * take
    clatter = foley.crackle(0.5, 300, seed, corner=1200, fall=0.12)
    knock = foley.knock(0.2, 150 * TAKES[take], seed + 1, ring=1.5, bright=0.7)
    return dsp.mix(body(take, seed + 2), 0.6 * knock, 2.0 * clatter)


def sign(take):
    """A sheet of metal on a pole: a bright clang that wobbles as the sign shakes."""
    seed = 900 + 10 * take
    t = times(1.0)
    clang = foley.clank(1.0, 330 * TAKES[take], seed, ring=0.45)
    shake = 1 + 0.35 * np.sin(2 * np.pi * (7 + take) * t) * decay(t, 0.4)
    pole = foley.clank(0.6, 1150 * TAKES[take], seed + 1, ring=0.2, ratios=(1.0, 2.76, 5.4))
    return dsp.mix(0.7 * body(take, seed + 2), clang * shake, 0.35 * pole)


def wood(take):
    """Planks struck and splintering."""
    seed = 1000 + 10 * take
    t = times(0.55)
    planks = dsp.mix(foley.knock(0.3, 210 * TAKES[take], seed, ring=2.0),
                     (0.03, 0.6 * foley.knock(0.3, 320 * TAKES[take], seed + 1, ring=1.6)))
    splinters = foley.crackle(0.55, 500, seed + 2, corner=2000) * rise(t, 0.01) * decay(t, 0.14)
    return dsp.mix(body(take, seed + 3), 0.9 * planks, 2.0 * splinters)


CLIPS = {
    **takes('BusHits', bus, 2),
    **takes('DefaultHits', default, 3),
    **takes('SignHits', sign, 2),
    **takes('WoodHits', wood, 2),
}

if __name__ == '__main__':
    main(CLIPS)
