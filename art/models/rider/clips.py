"""Every clip the rider plays, shared by the character and its board so that the feet stay on the deck."""
from . import moves, poses

CLIPS = poses.CLIPS + moves.CLIPS
