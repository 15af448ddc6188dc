"""A character is parameters over the shared builders: a build, a skull, a face, what grows on and sits
on the head, and what the body wears. `build` models it on the standard rider, stretches it onto its
build, skins it to the one skeleton and keys every clip on it.

Parts land in the mesh their `node` names: "Body" for most, "HatHair" for what a helmet replaces,
"Cape" for what a jetpack replaces, "OptionalItem" for what comes off for the run. Each is outlined.
"""
from dataclasses import dataclass

import bpy

from kit.bake import Occlusion
from kit.export import to_object
from kit.mesh import Mesh
from kit.rig import key_clips, make_armature

from models.rider.clips import clips_for
from models.rider.skeleton import NECK_Y, STANDARD, Build, Skeleton

from .head import Ears, Nose, Skull

RIM = 0.6
OCCLUSION = Occlusion(0.12, 0.6, ground=False)
NODES = ('Body', 'HatHair', 'Cape', 'OptionalItem')


@dataclass(frozen=True)
class Character:
    build: Build = STANDARD
    skull: Skull = Skull()
    face: tuple = ()            # eyes, brows, mouth, cheeks: drawn on the skull
    ears: Ears = Ears()
    nose: Nose = Nose()
    head: tuple = ()            # hair and hats
    body: tuple = ()            # clothes, shoes and what else is worn
    rim: float = RIM


def _mesh(meshes, part):
    node = getattr(part, 'node', 'Body')
    return meshes.setdefault(node, Mesh())


def model(character):
    """The character's meshes by node, modelled on the standard body."""
    meshes = {'Body': Mesh()}
    skull = character.skull
    body = meshes['Body']
    with body.skinned('Head'):
        skull.build(body)
        character.ears(body, skull)
        character.nose(body, skull)
        for part in character.face:
            part(body, skull)
    for part in character.head:
        m = _mesh(meshes, part)
        with m.skinned('Head'):
            part(m, skull)
    for part in character.body:
        part(_mesh(meshes, part), skull.colour())
    return meshes


def fit(mesh, rig):
    """Carry a mesh modelled on the standard body onto the rig's build, point by point as it is skinned."""
    for face in mesh.faces:
        face.normals = [rig.normal(n, mesh.weights[i]) for i, n in zip(face.corners, face.normals)]
    mesh.points = [rig.point(p, w) for p, w in zip(mesh.points, mesh.weights)]


def crown(meshes):
    """How far the top of the head, with its hair and hat, stands over the neck."""
    return max(p.y for node in ('Body', 'HatHair') if node in meshes for p in meshes[node].points) - NECK_Y


def build(character):
    meshes = model(character)
    rig = Skeleton(character.build, crown(meshes))
    skinned = []
    for node in NODES:
        if node in meshes:
            fit(meshes[node], rig)
            skinned.append(to_object(meshes[node], node, OCCLUSION, outline=True, rim=character.rim))
    joints = rig.joints()
    arm = make_armature('Rig', joints, skinned)
    # every frame keyed: a limb between two keys swings off its target, and the feet must hold the deck
    key_clips(arm, joints, clips_for(rig), bpy.context.scene.render.fps, step=1)
