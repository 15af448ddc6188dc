"""Every clip the rider plays, shared by the characters and the board so that the feet stay on the deck.

`clips_for(rig)` poses the one set of clips on a character's build; `CLIPS` is that set on the standard
build, which is all the board needs, since the board moves alike under every build.
"""
from . import moves, poses
from .skeleton import STANDARD, Skeleton

TABLE = poses.CLIPS + moves.CLIPS


def clips_for(rig):
    return poses.clips(rig, TABLE)


CLIPS = clips_for(Skeleton(STANDARD))
