"""Ambient occlusion baked into the vertex colours by casting rays (a renderer's bake leaves black vertices).

Each corner casts a fixed spiral of rays over its face's hemisphere. The start point is pulled into the
face, so a vertex buried in a neighbouring part is not blackened, and corners that share a point and a
normal share one value, so smooth surfaces stay smooth. Shade tints towards violet, never grey.
"""
from dataclasses import dataclass
from math import cos, sin, sqrt

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .geom import centre, face_normal

GOLDEN_ANGLE = 2.39996
SHADE_TINT = Vector((0.72, 0.82, 0.6))   # how much of r, g, b full occlusion removes
SOFT = 0.3                                # unlit and unshaded faces take only this share
GROUND_REACH = 99.0


@dataclass
class Occlusion:
    distance: float          # rays longer than this see the sky
    power: float = 1.0       # scales the darkening
    ground: bool = True      # an endless floor just under y = 0
    tile_length: float = 0.0 # bake against copies in front and behind, for tiles that repeat
    rays: int = 40


def _directions(count):
    """Unit directions about +z, denser towards the pole, as a cosine-weighted sample would be."""
    out = []
    for i in range(count):
        r = sqrt((i + 0.5) / count)
        out.append(Vector((r * cos(i * GOLDEN_ANGLE), r * sin(i * GOLDEN_ANGLE), sqrt(1 - r * r))))
    return out


def _occluders(mesh, settings):
    points = list(mesh.points)
    own = [f.corners for f in mesh.faces if f.occludes]
    polygons = list(own)
    if settings.tile_length:
        for dz in (-settings.tile_length, settings.tile_length):
            first = len(points)
            points += [p + Vector((0, 0, dz)) for p in mesh.points]
            polygons += [[first + i for i in f] for f in own]
    if settings.ground:
        first = len(points)
        r = GROUND_REACH
        points += [Vector(p) for p in ((-r, -0.01, -r), (-r, -0.01, r), (r, -0.01, r), (r, -0.01, -r))]
        polygons.append([first, first + 1, first + 2, first + 3])
    return BVHTree.FromPolygons(points, polygons)


def _corner_key(index, normal):
    return index, round(normal.x, 1), round(normal.y, 1), round(normal.z, 1)


def _sample(tree, start, directions, distance):
    """(occlusion 0..1, share of rays that hit a back face)."""
    occluded = back = 0.0
    for d in directions:
        hit, hit_normal, _, length = tree.ray_cast(start, d, distance)
        if hit is not None:
            occluded += 1 - (length / distance) ** 2
            back += hit_normal.dot(d) > 0
    return occluded / len(directions), back / len(directions)


def bake(mesh, settings):
    tree = _occluders(mesh, settings)
    spiral = _directions(settings.rays)
    d = settings.distance
    totals = {}
    for face in mesh.faces:
        points = [mesh.points[i] for i in face.corners]
        middle = centre(points)
        n = face_normal(points).normalized()
        turn = n.to_track_quat('Z', 'Y')
        directions = [turn @ v for v in spiral]
        for i, p, corner_normal in zip(face.corners, points, face.normals):
            inward = middle - p
            start = p + inward.normalized() * min(inward.length * 0.4, d * 0.06) + n * d * 0.012
            occluded, back = _sample(tree, start, directions, d)
            buried = back > 0.5
            weight = 0.02 if buried else 1.0
            total = totals.setdefault(_corner_key(i, corner_normal), [0.0, 0.0])
            total[0] += weight * (0.4 if buried else occluded)
            total[1] += weight
    for face in mesh.faces:
        for i, colour, corner_normal in zip(face.corners, face.colours, face.normals):
            shade, weight = totals[_corner_key(i, corner_normal)]
            amount = min(1.0, shade / weight * settings.power)
            if colour[3] > 0.7 or not face.occludes:
                amount *= SOFT
            for c in range(3):
                colour[c] *= 1 - amount * SHADE_TINT[c]
