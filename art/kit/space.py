"""Placement in game space, and the one conversion to Blender's space.

The game is left-handed (x right, y up, z forward); glTF is right-handed and the game's loader mirrors x.
Blender is z-up, and its exporter turns Blender (x, y, z) into glTF (x, z, -y). So a game point (x, y, z)
is written to Blender as (-x, -z, y). The mirror turns faces inside out, which kit.export undoes by
reversing each face's corners.
"""
from math import radians

from mathutils import Matrix, Vector

GAME_TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
BLENDER_TO_GAME = GAME_TO_BLENDER.inverted()


def place(at=(0, 0, 0), rx=0.0, ry=0.0, rz=0.0, scale=1.0):
    """A transform: scale, then roll (z), pitch (x) and yaw (y) in degrees, then move to `at`.

    Positive yaw turns +z towards +x (to the right), as the game's yaw does.
    """
    s = (scale,) * 3 if isinstance(scale, (int, float)) else scale
    return (Matrix.Translation(Vector(at)) @ Matrix.Rotation(radians(ry), 4, 'Y')
            @ Matrix.Rotation(radians(rx), 4, 'X') @ Matrix.Rotation(radians(rz), 4, 'Z')
            @ Matrix.Diagonal((*s, 1)))


def to_blender(matrix):
    """A game-space transform as the same transform in Blender's space."""
    return GAME_TO_BLENDER @ matrix @ BLENDER_TO_GAME
