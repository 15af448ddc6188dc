"""Where the rider's hands and feet meet the things it rides with, in the rider's model space.

The helicopter's rope handle, the glider's control bar and the death rocket's seat are modelled round
these points, and the clips put the hands and feet on them, so the two always meet.
"""
from mathutils import Vector

HANDLE = Vector((0.0, 1.3, 0.12))             # the helicopter's rope handle, both hands on it
GLIDER_BAR = Vector((0.0, 1.22, 0.22))        # middle of the glider's control bar
GLIDER_GRIP = 0.26                            # hands this far either side of the middle
ROCKET_Y, ROCKET_RADIUS = 0.42, 0.17          # the rocket's centre line and girth
ROCKET_GRIP = Vector((0.11, 0.58, 0.42))      # handlebars near its nose (x either side)
ROCKET_PEG = Vector((0.2, 0.3, -0.22))        # foot pegs behind the seat (x either side)
CHUTE_GRIP = Vector((0.24, 1.2, 0.02))        # the parachute's risers (x either side)
