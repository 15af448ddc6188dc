"""Big moments of a run: the mega ramp's launch and the riders' shouts, the glider, the helicopter's rope,
a car skidding to a stop, falling in the water, and the death rocket's launch and landing.

    python3 -m sounds.air RESOURCES [NAME...]      (from art/)
"""
import numpy as np

from . import dsp, foley
from .clips import main, takes, Clip
from .synth import glide, times
from .vocal import vocalise
from .voices import chirps, decay, hit, noise, phase, pink, rise, saw, unit

SHOUTS = (
    # "woo-hoo": two rising calls, the second higher
    dict(seconds=1.0, pitch=[(0, 0.75), (0.3, 1.05), (0.38, 1.0), (0.45, 1.15), (0.7, 1.35), (1.0, 1.15)],
         vowels=[(0, 'u'), (0.3, 'o'), (0.38, 'u'), (0.45, 'u'), (0.75, 'o'), (1.0, 'o')],
         loudness=[(0, 0), (0.06, 1), (0.3, 0.9), (0.37, 0.15), (0.45, 1), (0.75, 0.9), (1.0, 0)]),
    # "whoa-aah": one long call opening out and rising
    dict(seconds=1.1, pitch=[(0, 0.7), (0.25, 0.95), (0.7, 1.3), (1.1, 1.1)],
         vowels=[(0, 'u'), (0.2, 'o'), (0.55, 'a'), (1.1, 'a')],
         loudness=[(0, 0), (0.08, 0.8), (0.5, 1), (0.85, 0.9), (1.1, 0)]),
)
MALE_PITCH, FEMALE_PITCH = 210.0, 370.0


def shout(take, pitch, female):
    call = SHOUTS[take]
    contour = [(at, pitch * ratio) for at, ratio in call['pitch']]
    voice = vocalise(call['seconds'], contour, call['vowels'], call['loudness'], seed=150 + take, female=female)
    return dsp.room(voice, 0.5, 0.1, seed=3)


def mega_ramp():
    """Off the lip of the big ramp: the wheels' last clack and a long rush of air rising."""
    rush = foley.swish(1.4, [(0, 300), (0.5, 1400), (1.4, 900)], 160, q=0.9,
                       envelope=lambda t: hit(t, 0.25, 0.6))
    boom = foley.thud(0.5, 55, 161, weight=0.8)
    lip = foley.knock(0.15, 220, 162, ring=1.4)
    return dsp.mix(0.6 * lip, 0.5 * boom, (0.02, rush))


def flap(seconds, seed, rate=26.0):
    """Cloth snapping in the wind: noise beating at the flutter's rate."""
    t = times(seconds)
    flutter = np.maximum(np.sin(2 * np.pi * rate * t + seed), 0) ** 3
    return dsp.bandpass(noise(seconds, seed), 1200, 0.9) * flutter


def glider_open():
    """The wing unfolds with a snap and fills with air."""
    t = times(0.8)
    snap = dsp.mix(foley.knock(0.08, 900, 170, ring=0.6, bright=1.5), (0.05, 0.7 * foley.knock(0.08, 700, 171)))
    cloth = flap(0.8, 172) * rise(t, 0.05) * decay(t, 0.25)
    fill = foley.swish(0.8, [(0, 500), (0.3, 1400), (0.8, 700)], 173, q=1.0)
    return dsp.mix(0.8 * cloth, (0.1, snap), 0.6 * fill)


def glider_close():
    """The wing folds away: a fading flutter, then the frame clicks shut."""
    t = times(0.6)
    cloth = flap(0.6, 180, rate=20) * decay(t, 0.18)
    shut = dsp.mix(foley.knock(0.08, 1100, 181, ring=0.5), (0.04, 0.6 * foley.knock(0.08, 1400, 182, ring=0.4)))
    air = foley.swish(0.6, [(0, 1500), (0.6, 500)], 183, q=1.0)
    return dsp.mix(cloth, 0.5 * air, (0.32, 0.8 * shut))


def helicopter_rope():
    """A helicopter sweeps in overhead and a rope drops with a whizz to the rider."""
    seconds = 2.2
    t = times(seconds)
    blades = 11.5
    chop = np.maximum(np.sin(2 * np.pi * blades * t), 0) ** 6
    thump = dsp.lowpass(pink(seconds, 190), 350) * (0.2 + chop)
    turbine = 0.15 * saw(1850 * (1 + 0.02 * np.sin(2 * np.pi * 0.5 * t)), len(t), corner=3000, harmonics=4)
    near = rise(t, 0.8) * rise(seconds - t, 0.5)
    rope = foley.swish(0.7, [(0, 3000), (0.7, 600)], 191, q=2.0)
    thunk = foley.knock(0.1, 300, 192, ring=1.2)
    return dsp.mix((thump + turbine) * near, (0.9, 0.7 * rope), (1.55, 0.6 * thunk))


def car_skid():
    """Brakes slammed on: tyres squealing, their pitch wavering, then the car comes to a stop."""
    seconds = 1.1
    t = times(seconds)
    waver = 1 + 0.03 * np.sin(2 * np.pi * 9 * t) + 0.02 * unit(dsp.lowpass(noise(seconds, 200), 30))
    hz = 1050 * waver * (1 - 0.12 * t / seconds)
    squeal = saw(hz, corner=hz * 2.5, harmonics=6)
    rubber = foley.scrape(seconds, 2200, 201, q=1.5)
    body = hit(t, 0.04, 0.9) * rise(seconds - t, 0.15)
    return (squeal + 0.5 * unit(rubber)) * body


def water_splash():
    """The rider drops in: a slap, a body of spray, and bubbles rising after."""
    seconds = 1.3
    t = times(seconds)
    slap = dsp.lowpass(noise(seconds, 210), 6000) * hit(t, 0.002, 0.03)
    spray = foley.swish(seconds, [(0, 2500), (0.3, 1200), (1.3, 600)], 211, q=0.6,
                        envelope=lambda t: hit(t, 0.02, 0.25))
    bubbles = chirps(seconds, 90, 212, 350, 1600) * rise(t - 0.05, 0.1) * decay(t, 0.4)
    plunge = foley.thud(0.4, 70, 213, weight=0.7)
    return dsp.mix(0.8 * slap, spray, 0.6 * bubbles, 0.5 * plunge)


def death_rocket_start():
    """A fuse fizzes, the rocket lights and roars up and away."""
    seconds = 1.3
    t = times(seconds)
    fuse = dsp.lowpass(foley.crackle(seconds, 900, 220, corner=2500), 7000) * rise(t, 0.02) * rise(0.45 - t, 0.1)
    ignite = rise(t - 0.35, 0.15)

    def burn(frame_t, hz):
        return dsp.lowpass_gain(hz, 500 + 4500 * np.clip((frame_t - 0.35) / 0.8, 0, 1), 1)

    roar = dsp.moving(pink(seconds, 221), burn)
    whistle = 0.2 * np.sin(phase(900 * 2 ** (1.2 * rise(t - 0.35, 0.9)))) * ignite
    return dsp.mix(0.06 * unit(fuse), unit(roar) * ignite, whistle) * rise(seconds - t, 0.2)


def death_rocket_hit_ground():
    """The rocket's rider comes down hard: a deep boom, a crunch, bits rattling down."""
    seconds = 1.2
    t = times(seconds)
    boom = foley.thud(1.0, 40, 230, weight=2.0)
    crunch = dsp.bandpass(foley.crackle(0.5, 1500, 231, corner=600, fall=0.08), 1400, 0.8)
    rattle = dsp.lowpass(foley.crackle(seconds, 40, 232, corner=2500), 6000) * rise(t - 0.15, 0.05) * decay(t, 0.5)
    sink = np.sin(glide(120, 45, 0.5, t)) * decay(t, 0.3) * 0.5
    return dsp.mix(boom, 3.0 * crunch, 3.0 * rattle, sink)


CLIPS = {
    'MegaRamp': Clip(mega_ramp),
    **takes('MaleMegaRamps', lambda take: shout(take, MALE_PITCH, False), 2),
    **takes('FemaleMegaRamps', lambda take: shout(take, FEMALE_PITCH, True), 2),
    'GliderOpen': Clip(glider_open),
    'GliderClose': Clip(glider_close),
    'HelicopterRope': Clip(helicopter_rope),
    'CarSkid': Clip(car_skid),
    'WaterSplash': Clip(water_splash),
    'DeathRocketStart': Clip(death_rocket_start),
    'DeathRocketHitGround': Clip(death_rocket_hit_ground),
}

if __name__ == '__main__':
    main(CLIPS)
