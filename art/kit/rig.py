"""Skeletons, skin weights and clips, in game space.

A pose gives each joint a transform from its rest place to its posed place (both in model space); the
clips sample a pose function over time and key the Blender bones from it.
"""
from dataclasses import dataclass

import bpy
from mathutils import Matrix, Vector

from .space import GAME_TO_BLENDER, to_blender

BONE_LENGTH = 0.08
KEY_STEP = 2          # frames between keys; the exporter samples every frame between them


@dataclass
class Joint:
    name: str
    parent: str       # None for the root
    head: Vector      # rest position, model space


@dataclass
class Clip:
    name: str
    seconds: float
    pose: object      # pose(t in 0..1) -> {joint name: Matrix}, deltas from rest; missing joints follow their parent
    loop: bool = True


def blend(a, b, axis, start, end, sign=1.0):
    """Skin weights that pass from joint `a` to joint `b` along an axis of the model."""
    def weights(p):
        t = max(0.0, min(1.0, (p[axis] * sign - start) / (end - start)))
        return {a: 1 - t, b: t}
    return weights


def make_armature(name, joints, skinned=()):
    """An armature object with a bone per joint; `skinned` are (object, weights) to bind to it."""
    arm = bpy.data.objects.new(name, bpy.data.armatures.new(name))
    bpy.context.collection.objects.link(arm)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.mode_set(mode='EDIT')
    for j in joints:
        bone = arm.data.edit_bones.new(j.name)
        bone.head = GAME_TO_BLENDER.to_3x3() @ j.head
        bone.tail = bone.head + Vector((0, 0, BONE_LENGTH))
        bone.parent = arm.data.edit_bones[j.parent] if j.parent else None
    bpy.ops.object.mode_set(mode='OBJECT')
    for obj, weights in skinned:
        _bind(obj, arm, joints, weights)
    return arm


def _bind(obj, arm, joints, weights):
    groups = {j.name: obj.vertex_groups.new(name=j.name) for j in joints}
    for index, w in enumerate(weights):
        for joint, amount in w.items():
            if amount > 0:
                groups[joint].add([index], amount, 'REPLACE')
    obj.modifiers.new('skin', 'ARMATURE').object = arm
    obj.parent = arm


def _posed(arm, joints, deltas):
    """Armature-space posed matrices; a joint without its own delta moves with its parent."""
    posed, moved = {}, {}
    for j in joints:
        delta = deltas.get(j.name) or moved.get(j.parent) or Matrix()
        moved[j.name] = delta
        posed[j.name] = to_blender(delta) @ arm.data.bones[j.name].matrix_local
    return posed


def key_clips(arm, joints, clips, fps, scale=False, step=KEY_STEP):
    """One action per clip, keyed every `step` frames; loops end on their first pose. With `scale` the
    joints' scale is keyed too, for models that grow and shrink. A clip lasts whole KEY_STEPs whatever
    the step, so a model keyed every frame keeps the lengths of the others."""
    arm.animation_data_create()
    arm.rotation_mode = 'QUATERNION'
    for clip in clips:
        action = bpy.data.actions.new(clip.name)
        arm.animation_data.action = action
        frames = max(KEY_STEP, round(clip.seconds * fps / KEY_STEP) * KEY_STEP)
        last = {}
        for frame in range(0, frames + 1, step):
            posed = _posed(arm, joints, clip.pose(0.0 if clip.loop and frame == frames else frame / frames))
            _key(arm, joints, posed, frame, last, scale)
        for curve in action.fcurves:
            for point in curve.keyframe_points:
                point.interpolation = 'BEZIER' if clip.loop else 'LINEAR'
    arm.animation_data.action = None


def _key(arm, joints, posed, frame, last, scale=False):
    """Key every bone; quaternions keep the sign of the previous key so that nothing spins the long way."""
    for j in joints:
        bone = arm.data.bones[j.name]
        pose_bone = arm.pose.bones[j.name]
        pose_bone.rotation_mode = 'QUATERNION'
        if j.parent:
            parent = arm.data.bones[j.parent]
            local = bone.matrix_local.inverted() @ parent.matrix_local @ posed[j.parent].inverted() @ posed[j.name]
        else:
            local = bone.matrix_local.inverted() @ posed[j.name]
        pose_bone.matrix_basis = local
        turn = pose_bone.rotation_quaternion
        if j.name in last and turn.dot(last[j.name]) < 0:
            pose_bone.rotation_quaternion = -turn
        last[j.name] = pose_bone.rotation_quaternion.copy()
        pose_bone.keyframe_insert('location', frame=frame)
        pose_bone.keyframe_insert('rotation_quaternion', frame=frame)
        if scale:
            pose_bone.keyframe_insert('scale', frame=frame)
