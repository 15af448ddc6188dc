"""Characters/Skate Characters/Surfer Dude: a boy in a hoodie with a backwards cap.

One skinned body with an outline; the board is its own model that plays the same clips.
"""
import bpy

from kit.bake import Occlusion
from kit.export import to_object
from kit.mesh import Mesh
from kit.rig import key_clips, make_armature

from .body import body
from .head import head
from .clips import CLIPS
from .skeleton import joints

RIM = 0.6


def build():
    m = Mesh()
    head(m)
    body(m)
    skin, weights = to_object(m, 'Body', Occlusion(0.12, 0.6, ground=False), outline=True, rim=RIM)
    rig = make_armature('Rig', joints(), [(skin, weights)])
    key_clips(rig, joints(), CLIPS, bpy.context.scene.render.fps)
