"""Shapes for the mesh builder. Flat drawings (poly, rect, text) lie in the local xy plane and face -z,
towards a viewer who sees x to the right, so that they read the right way round wherever they are turned.
"""
from math import cos, pi, sin

import bmesh
import bpy
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from .geom import face_normal
from .outline import signed_area
from .paths import SCREEN_FONT


def _towards(faces, points, sign):
    """Each face wound so that its normal's z has `sign`."""
    return [f if face_normal([points[i] for i in f]).z * sign > 0 else f[::-1] for f in faces]


class Shapes:
    """Mixed into Mesh: every method adds under the current placement."""

    def box(self, centre, size, colour, bevel=0.0, segments=1, **placement):
        """A box; a bevel rounds its edges while its faces stay flat-shaded."""
        bm = bmesh.new()
        bmesh.ops.create_cube(bm, size=1)
        bmesh.ops.scale(bm, vec=size, verts=bm.verts)
        normals = None
        if bevel:
            bevel = min(bevel, min(size) * 0.49)
            bmesh.ops.bevel(bm, geom=bm.edges[:], offset=bevel, segments=segments, profile=0.5,
                            affect='EDGES')
            inner = [s / 2 - bevel for s in size]
            normals = [Vector([v.co[i] - max(-inner[i], min(inner[i], v.co[i])) for i in range(3)])
                       .normalized() for v in bm.verts]
        bm.verts.index_update()
        points = [v.co.copy() for v in bm.verts]
        faces = [[v.index for v in f.verts] for f in bm.faces]
        bm.free()
        with self.at(centre, **placement):
            self.add(points, faces, colour, normals)

    def grid(self, us, vs, point, colour, face_colour=None, smooth=False, facing=None):
        """A sheet over point(u, v); its normal is d/du x d/dv unless `facing` says otherwise.

        face_colour(i, j) colours the cell at step i of u and step j of v.
        """
        n = len(us)
        faces = [(j * n + i, j * n + i + 1, (j + 1) * n + i + 1, (j + 1) * n + i)
                 for j in range(len(vs) - 1) for i in range(n - 1)]
        per_face = face_colour and (lambda k: face_colour(k % (n - 1), k // (n - 1)))
        self.add([point(u, v) for v in vs for u in us], faces, colour, smooth=smooth, face_colour=per_face,
                 facing=facing)

    def floor(self, xs, zs, y, colour, face_colour=None):
        """An upward sheet at height y; face_colour(i, j) takes the z step i and the x step j."""
        self.grid(sorted(zs), sorted(xs), lambda z, x: (x, y, z), colour, face_colour)

    def poly(self, outline, z, colour, depth=0.0, side=None):
        """A flat outline facing -z at depth z, optionally extruded back (+z) by `depth`."""
        if signed_area(outline) < 0:
            outline = outline[::-1]
        front = [Vector((x, y, z)) for x, y in outline]
        self.add(front, _towards(tessellate_polygon([front]), front, -1), colour)
        if depth:
            n = len(front)
            back = [p + Vector((0, 0, depth)) for p in front]
            self.add(front + back, [(i, (i + 1) % n, n + (i + 1) % n, n + i) for i in range(n)],
                     side or colour)

    def rect(self, x, y, width, height, z, colour):
        self.poly([(x - width / 2, y - height / 2), (x + width / 2, y - height / 2),
                   (x + width / 2, y + height / 2), (x - width / 2, y + height / 2)], z, colour)

    def rings(self, rows, colour, smooth=True, face_colour=None):
        """Join loops of equal length; a loop shrunk to a point becomes a pole.

        Loops must run so that outward is (along the loop) x (from loop to loop), as upward profiles do.
        """
        points, index, faces = [], [], []
        n = len(rows[0])
        for row in rows:
            if (Vector(row[0]) - Vector(row[n // 2])).length < 1e-6:
                index.append([len(points)] * n)
                points.append(row[0])
            else:
                index.append(list(range(len(points), len(points) + n)))
                points += row
        for a, b in zip(index, index[1:]):
            for i in range(n):
                faces.append(list(dict.fromkeys((a[i], a[(i + 1) % n], b[(i + 1) % n], b[i]))))
        per_face = face_colour and (lambda k: face_colour(k % n, k // n))
        self.add(points, faces, colour, smooth=smooth, face_colour=per_face)

    def lathe(self, centre, profile, count, colour, smooth=True, face_colour=None, **placement):
        """Spin a profile of (radius, height) pairs, bottom first, about the local y axis."""
        with self.at(centre, **placement):
            self.rings([[(r * sin(2 * pi * i / count), y, r * cos(2 * pi * i / count))
                         for i in range(count)] for r, y in profile], colour, smooth, face_colour)

    def ball(self, centre, radius, colour, count=8, rows=5, face_colour=None, **placement):
        """An ellipsoid; `radius` is a number or three."""
        profile = [(sin(pi * j / rows), -cos(pi * j / rows)) for j in range(rows + 1)]
        self.lathe(centre, profile, count, colour, face_colour=face_colour, scale=radius, **placement)

    def tube(self, path, radius, colour, count=6, face_colour=None):
        """A tube along `path`; `radius` is a number or one per path point (0 closes an end)."""
        path = [Vector(p) for p in path]
        rows, across = [], None
        for j, p in enumerate(path):
            along = (path[min(j + 1, len(path) - 1)] - path[max(j - 1, 0)]).normalized()
            across = (along.orthogonal() if across is None else across - along * across.dot(along)).normalized()
            other = along.cross(across)
            r = radius[j] if isinstance(radius, (list, tuple)) else radius
            rows.append([p + (across * cos(2 * pi * i / count) + other * sin(2 * pi * i / count)) * r
                         for i in range(count)])
        self.rings(rows, colour, True, face_colour)

    def text(self, words, at, height, colour, resolution=1, width=None, **placement):
        """Words in the screens' font, centred on `at`, `height` tall overall (or narrowed to `width`),
        facing -z."""
        font = bpy.data.fonts.load(SCREEN_FONT, check_existing=True)
        curve = bpy.data.curves.new('text', 'FONT')
        curve.body, curve.font, curve.resolution_u = words, font, resolution
        holder = bpy.data.objects.new('text', curve)
        bpy.context.collection.objects.link(holder)
        shape = holder.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh()
        points = [v.co.copy() for v in shape.vertices]
        faces = [list(p.vertices) for p in shape.polygons]
        bpy.data.objects.remove(holder)
        bpy.data.curves.remove(curve)
        low = Vector([min(p[i] for p in points) for i in range(3)])
        high = Vector([max(p[i] for p in points) for i in range(3)])
        size = height / (high.y - low.y)
        if width:
            size = min(size, width / (high.x - low.x))
        points = [(p - (low + high) / 2) * size for p in points]
        with self.at(at, **placement):
            self.add(points, _towards(faces, points, -1), colour)
