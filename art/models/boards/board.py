"""A board: a deck, its prints, trucks and wheels, and for some a shaped part, on one joint that plays the
riders' clips so that the deck stays under their feet.

The clips come from the rider's own clip module, never copied: rebuild the boards when the clips change.
"""
from dataclasses import dataclass, field

import bpy
from mathutils import Vector

from kit.bake import Occlusion
from kit.export import to_object
from kit.mesh import Mesh
from kit.rig import Joint, key_clips, make_armature

from models.rider.clips import CLIPS
from models.rider.skeleton import DECK_TOP

from .deck import Deck
from .gear import Gear

RIM = 0.4


@dataclass
class Board:
    name: str                                   # the file's and the mesh's name
    deck: Deck = field(default_factory=Deck)
    gear: Gear = field(default_factory=Gear)
    prints: tuple = ()                          # each print(mesh, deck) lays a flat drawing on the deck
    parts: tuple = ()                           # each part(mesh, deck) adds a shaped piece

    def build(self):
        m = Mesh()
        with m.skinned('Board'), m.at((0, DECK_TOP, 0)):
            self.deck.build(m)
            with m.unshaded():
                for draw in self.prints:
                    draw(m, self.deck)
            for add in self.parts:
                add(m, self.deck)
            self.gear.build(m)
        board, weights = to_object(m, self.name, Occlusion(0.12, 0.6, ground=False), rim=RIM)
        joints = [Joint('Board', None, Vector((0, DECK_TOP, 0)))]
        rig = make_armature('BoardRig', joints, [(board, weights)])
        key_clips(rig, joints, CLIPS, bpy.context.scene.render.fps)
