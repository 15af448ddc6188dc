"""Loops that run while something goes on: the board rolling, the wind of flight, the wooden ramp, grinding
on a rail, and the buses' engines in the cells ahead.

    python3 -m sounds.ride RESOURCES [NAME...]      (from art/)

Every loop is made circular: noise is filtered round the loop, events that run past the end come in
again at the start, and tones and swells complete whole cycles, so the seam cannot be heard.
"""
import numpy as np

from . import dsp, foley
from .clips import IDLE, RIDE, Clip, main, takes
from .synth import times
from .voices import count, hit, noise, pink, unit


def joints(loop, seconds, pitch, seed, level):
    """Seams in the surface at the given times, knocked over by front and back wheels."""
    out = np.zeros(count(loop))
    for i, at in enumerate(seconds):
        dsp.place(out, count(at), level * foley.joint(pitch, seed + i), circular=True)
    return out


def whine(loop, hz, harmonics=(1.0, 0.3, 0.1), wobble=0.0):
    """A steady tone that completes whole cycles in the loop (its pitch rounded to fit)."""
    t = times(loop)
    cycles = round(hz * loop)
    sway = wobble * np.sin(2 * np.pi * t / loop)
    return sum(a * np.sin(2 * np.pi * k * (cycles * t / loop) + k * sway) for k, a in enumerate(harmonics, start=1))


def ride_normal():
    """Hard wheels on asphalt with the odd crack in the road."""
    loop = 4.0
    roll = foley.rolling(loop, 1) * foley.periodic_wobble(loop, 2, 0.12)
    return roll + joints(loop, (0.3, 1.25, 2.05, 3.1), 260, 10, 2.0)


def ride_freewheel():
    """Coasting: a lighter, smoother roll and the bearings' soft whirr."""
    loop = 4.0
    roll = foley.rolling(loop, 2, rumble_hz=170, hiss_hz=2400, deck_hz=280) * foley.periodic_wobble(loop, 1, 0.1)
    return roll + 0.12 * whine(loop, 760, (1.0, 0.25), wobble=0.6)


def ride_power():
    """Going fast: the roll pitched up, the seams coming quicker, a hum of power under it."""
    loop = 3.0
    roll = foley.rolling(loop, 3, rumble_hz=380, hiss_hz=2800, deck_hz=420) * foley.periodic_wobble(loop, 3, 0.1)
    seams = joints(loop, np.arange(8) * loop / 8 + 0.1, 330, 20, 1.5)
    return roll + seams + 0.2 * whine(loop, 220, (1.0, 0.5, 0.3, 0.15), wobble=0.4)


def flying():
    """High in the air: wind that gusts and whistles a little."""
    loop = 4.0

    def band(t, hz):
        sway = 0.7 * np.sin(2 * np.pi * t / loop) + 0.3 * np.sin(2 * np.pi * 3 * t / loop + 1)
        return dsp.band_gain(hz, 650 * 2 ** sway, 0.9) + 0.3 * dsp.lowpass_gain(hz, 180)

    wind = dsp.moving(pink(loop, 4, circular=True), band, circular=True)
    return wind * foley.periodic_wobble(loop, 2, 0.3)


def wood_ramp():
    """Rolling up the big wooden ramp: a hollow boom and the planks' joints going by."""
    loop = 2.0
    roll = foley.rolling(loop, 5, rumble_hz=200, hiss_hz=1500, deck_hz=190)
    hollow = dsp.shape(roll, lambda hz: 1 + 1.5 * dsp.band_gain(hz, 420, 4.0), circular=True)
    planks = joints(loop, np.arange(8) * loop / 8 + 0.05, 230, 30, 2.5)
    return hollow + planks


def grind(take):
    """Trucks on a metal rail: a harsh scrape, the rail singing, sparks crackling."""
    loop = 2.0
    seed = 40 + 10 * take
    scrape = foley.scrape(loop, 3200 - 500 * take, seed, q=1.2, roughness=0.7, circular=True)
    ring = dsp.shape(noise(loop, seed + 2), lambda hz: sum(
        dsp.band_gain(hz, f * (1 + 0.08 * take), 40) for f in (1250, 2870, 4610)), circular=True)
    sparks = foley.crackle(loop, 400, seed + 3, corner=4000, circular=True)
    metal = unit(scrape) + 0.8 * unit(ring) + 0.3 * unit(sparks)
    return dsp.lowpass(metal, 9000, circular=True)


def engine(loop, firing_hz, seed, formants):
    """A diesel's note: many harmonics of the firing rate, shaped by the body's resonances, lumpy in phase."""
    t = times(loop)
    rng = np.random.default_rng(seed)
    base = round(firing_hz * loop) / loop
    out = np.zeros(len(t))
    for k in range(1, 60):
        hz = k * base
        if hz > 4000:
            break
        shape_of = sum(level * dsp.band_gain(hz, centre, 1.5) for centre, level in formants) / np.sqrt(k)
        out += shape_of * np.sin(2 * np.pi * hz * t + rng.uniform(0, 2 * np.pi))
    return unit(out)


def bus_moving(take):
    """A bus pulling along: the engine working, tyres on the road, a gearbox whine."""
    loop = 4.0
    note = engine(loop, (34.0, 28.5)[take], 60 + take, ((120, 1.0), (520, 0.5 + 0.2 * take), (1400, 0.2)))
    tyres = foley.rolling(loop, 62 + take, rumble_hz=300, hiss_hz=1200, deck_hz=140)
    gears = whine(loop, (640, 540)[take], (1.0,), wobble=0.8)
    return note * foley.periodic_wobble(loop, 2, 0.15) + 0.4 * tyres + 0.08 * gears


def bus_idle(take):
    """A bus standing with its engine ticking over: a slow lumpy beat and the knock of each firing."""
    loop = 3.0
    firing = (11.0, 12.33)[take]
    note = engine(loop, firing, 70 + take, ((90, 1.0), (300, 0.6), (800, 0.25 + 0.1 * take)))
    beats = round(firing * loop)
    knocks = np.zeros(count(loop))
    rng = np.random.default_rng(72 + take)
    for i in range(beats):
        click = dsp.shape(noise(0.03, 80 + i), lambda hz: dsp.band_gain(hz, 1200 + 300 * take, 2.5)
                          * dsp.lowpass_gain(hz, 3000)) * hit(times(0.03), 0.001, 0.006)
        dsp.place(knocks, count((i + 0.5) * loop / beats), rng.uniform(0.5, 1.0) * click, circular=True)
    return note + 0.35 * unit(knocks)


CLIPS = {
    'RideNormal': Clip(ride_normal, RIDE, loop=True),
    'RideFreewheel': Clip(ride_freewheel, RIDE, loop=True),
    'RidePower': Clip(ride_power, RIDE, loop=True),
    'Flying': Clip(flying, RIDE, loop=True),
    'WoodRamp': Clip(wood_ramp, RIDE, loop=True),
    **takes('Grinds', grind, 2, loudness=RIDE, loop=True),
    **takes('BusMovings', bus_moving, 2, loudness=IDLE, loop=True),
    **takes('BusStationarys', bus_idle, 2, loudness=IDLE, loop=True),
}

if __name__ == '__main__':
    main(CLIPS)
