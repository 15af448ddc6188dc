"""Helpers for the attachments that play clips: rigid parts skinned to joints of one small rig."""
import bpy

from kit.rig import key_clips, make_armature


def rig(name, joints, parts, clips, top_level=False, scale=False):
    """Binds each (object, weights) of `parts` to a new armature and keys `clips` on it. With
    `top_level` the parts stay beside the armature instead of under it, in the order given, so that
    the model's first child is the first part; with `scale` the joints' scale is keyed too."""
    arm = make_armature(name, joints, parts)
    if top_level:
        for obj, _ in parts:
            obj.parent = None
    key_clips(arm, joints, clips, bpy.context.scene.render.fps, scale=scale)
    return arm
