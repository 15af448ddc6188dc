"""Hoodie, arms, trousers and trainers, modelled in the rest pose (arms out along x)."""
from math import cos, pi, sin

from mathutils import Vector

from kit.outline import bolt
from kit.palette import rgba
from kit.rig import blend

from .head import SKIN, decal
from .skeleton import CHEST_Y, ELBOW_X, HIP_Y, KNEE_Y, LEG_X, NECK_Y, SHOULDER_Y, SIDES

HOOD = 'pink'
TRIM = 'C81E62'
TROUSERS = '2F3A96'
PRINT = rgba('FFE23A', finish=0.7)
TRAINER = 'FFB81A'
TORSO_DEPTH = 0.82          # the body is flatter front to back than side to side
TORSO_CENTRE = Vector((0, 0.52, 0))
SLEEVE = [(0.065, 0.037), (0.12, 0.055), (0.185, 0.055), (0.215, 0.054), (0.245, 0.053), (0.285, 0.055),
          (0.326, 0.052), (0.342, 0.039), (0.362, 0.039), (0.364, 0.0)]      # (x from the middle, radius)
LEG = [(0.395, 0.061), (0.33, 0.067), (0.276, 0.064), (0.235, 0.063), (0.193, 0.061), (0.147, 0.057),
       (0.124, 0.039), (0.083, 0.037)]                                       # (height, radius)


def torso(m):
    profile = [(0, 0.36), (0.128, 0.36), (0.135, 0.392), (0.154, 0.41), (0.16, 0.46), (0.152, 0.535),
               (0.136, 0.61), (0.095, 0.66), (0, 0.672)]
    band = lambda i, j: TRIM if j < 2 else HOOD
    with m.skinned(blend('Hips', 'Chest', 1, HIP_Y + 0.02, CHEST_Y + 0.05)):
        m.lathe((0, 0, 0), profile, 14, None, face_colour=band, scale=(1, 1, TORSO_DEPTH))
        # the big bolt on the back is what the chase camera sees all run long
        decal(m, bolt(0.085), PRINT, 0.012, TORSO_CENTRE, Vector((0.16, 0.28, 0.16 * TORSO_DEPTH)), back=True)
        pocket = [(-0.09, -0.07), (0.09, -0.07), (0.06, 0.0), (-0.06, 0.0)]
        decal(m, pocket, TRIM, 0.006, TORSO_CENTRE + Vector((0, -0.01, 0)), Vector((0.16, 0.36, 0.131)))
        decal(m, bolt(0.036, 0, 0.07), PRINT, 0.004, TORSO_CENTRE, Vector((0.16, 0.25, 0.131)))


def hood_and_collar(m):
    with m.skinned('Chest'):
        ring = [2 * pi * i / 10 for i in range(11)]
        m.tube([(0.1 * sin(a), NECK_Y - 0.015 * cos(a), 0.088 * cos(a) - 0.005) for a in ring], 0.035, 'white', 5)
        m.ball((0, NECK_Y - 0.022, -0.105), (0.11, 0.058, 0.065), HOOD, 10, 4, rx=-20)
        for s in (-1, 1):
            m.tube([(s * 0.046, NECK_Y - 0.02, 0.108), (s * 0.054, NECK_Y - 0.066, 0.121),
                    (s * 0.052, NECK_Y - 0.116, 0.13)], [0.007, 0.007, 0.009], 'white', 4)


def arm(m, name, s):
    ring_colour = lambda i, j: 'white' if j == 2 else TRIM if j > 6 else HOOD
    with m.skinned(blend('Arm' + name, 'Fore' + name, 0, ELBOW_X - 0.025, ELBOW_X + 0.035, s)):
        m.tube([(s * x, SHOULDER_Y, 0) for x, _ in SLEEVE], [r for _, r in SLEEVE], None, 8, ring_colour)
    with m.skinned('Hand' + name):
        palm = Vector((s * 0.4, SHOULDER_Y, 0))
        m.ball(palm, (0.048, 0.03, 0.046), SKIN, 7, 4)
        for z, length in ((-0.029, 0.85), (0.0, 1.0), (0.029, 0.95)):
            m.tube([palm + Vector((s * 0.014, 0, z * 0.85)), palm + Vector((s * 0.071 * length, -0.005, z * 1.3)),
                    palm + Vector((s * 0.086 * length, -0.008, z * 1.4))], [0.018, 0.016, 0.0], SKIN, 4)
        m.tube([palm + Vector((-s * 0.009, -0.005, 0.028)), palm + Vector((s * 0.005, -0.009, 0.075)),
                palm + Vector((s * 0.008, -0.009, 0.089))], [0.02, 0.017, 0.0], SKIN, 4)


def leg(m, name, s):
    ring_colour = lambda i, j: 'white' if j > 5 else TROUSERS
    with m.skinned(blend('Shin' + name, 'Thigh' + name, 1, KNEE_Y - 0.045, KNEE_Y + 0.045)):
        m.tube([(s * LEG_X, y, 0) for y, _ in LEG], [r for _, r in LEG], None, 8, ring_colour)
    with m.skinned('Foot' + name):
        x = s * LEG_X
        m.box((x, 0.018, 0.032), (0.118, 0.037, 0.216), 'white', 0.017)
        m.box((x, 0.061, 0.005), (0.103, 0.083, 0.147), TRAINER, 0.035, 2)
        m.ball((x, 0.041, 0.087), (0.053, 0.039, 0.052), 'white', 7, 4)
        for z in (0.041, 0.066):
            m.box((x, 0.112 - z * 0.3, z), (0.055, 0.009, 0.013), 'white', rx=-25)


def seat(m):
    with m.skinned('Hips'):
        m.ball((0, 0.37, 0), (0.13, 0.07, 0.1), TROUSERS, 10, 4)


def body(m):
    torso(m)
    hood_and_collar(m)
    seat(m)
    for name, s in SIDES:
        arm(m, name, s)
        leg(m, name, s)
