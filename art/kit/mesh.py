"""The mesh builder: parts are added under a stack of placements, in game space."""
from contextlib import contextmanager
from dataclasses import dataclass

from mathutils import Matrix, Vector

from .geom import face_normal
from .palette import rgba
from .shapes import Shapes
from .space import place


@dataclass
class Face:
    corners: list       # indices into Mesh.points
    normals: list       # one per corner, world
    colours: list       # one linear RGBA Vector per corner
    occludes: bool      # takes part in the occlusion bake


class Mesh(Shapes):
    def __init__(self):
        self.points = []
        self.weights = []       # per point: {joint name: weight}
        self.faces = []
        self.matrix = Matrix()
        self.joint = None       # a joint name, or a function of the world point giving weights
        self.occludes = True

    @contextmanager
    def at(self, *args, **kwargs):
        """Add the parts in the block under `place(*args, **kwargs)`."""
        outer = self.matrix
        self.matrix = outer @ place(*args, **kwargs)
        try:
            yield
        finally:
            self.matrix = outer

    @contextmanager
    def skinned(self, joint):
        outer, self.joint = self.joint, joint
        try:
            yield
        finally:
            self.joint = outer

    @contextmanager
    def unshaded(self):
        """Thin or floating parts (paint, flags, decals) neither cast nor take occlusion."""
        outer, self.occludes = self.occludes, False
        try:
            yield
        finally:
            self.occludes = outer

    def _weights(self, world):
        if callable(self.joint):
            return self.joint(world)
        return {self.joint: 1.0}

    def add(self, points, faces, colour, normals=None, smooth=False, face_colour=None, facing=None):
        """Add polygons over local `points`.

        `colour` is a colour or a function of the local point; `face_colour(k)` overrides it per face.
        Normals are flat unless given per point or `smooth` averages them. With `facing`, each face is
        wound to look that way (local).
        """
        local = [Vector(p) for p in points]
        if facing is not None:
            faces = [f if face_normal([local[i] for i in f]).dot(Vector(facing)) >= 0 else f[::-1] for f in faces]
        flat = [face_normal([local[i] for i in f]) for f in faces]
        if smooth and normals is None:
            normals = [Vector((0, 0, 0)) for _ in local]
            for f, n in zip(faces, flat):
                for i in f:
                    normals[i] += n.normalized()
        linear = self.matrix.to_3x3()
        to_world_normal = linear.inverted().transposed()
        mirrored = linear.determinant() < 0   # a mirror turns the corners' order inside out
        first = len(self.points)
        for p in local:
            world = self.matrix @ p
            self.points.append(world)
            self.weights.append(self._weights(world))
        for k, (f, n) in enumerate(zip(faces, flat)):
            if n.length < 1e-10:
                continue
            c = face_colour(k) if face_colour else colour
            f = f[::-1] if mirrored else f
            self.faces.append(Face(
                [first + i for i in f],
                [(to_world_normal @ Vector(normals[i] if normals else n)).normalized() for i in f],
                [rgba(c(local[i]) if callable(c) else c) for i in f],
                self.occludes))

    def triangles(self):
        return sum(len(f.corners) - 2 for f in self.faces)
