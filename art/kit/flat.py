"""Flat 2-D outlines for prints and cut parts: placing them, cutting them to a region, thick strokes, and
plates that show a face on both sides.

Outlines are lists of (x, y) as in kit.outline.
"""
from math import cos, radians, sin

from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from .outline import signed_area


def moved(outline, x=0.0, y=0.0, size=1.0, angle=0.0, mirror=False):
    """`outline` scaled by `size` (a number or (sx, sy)), mirrored in x, turned anticlockwise by `angle`
    degrees and moved to (x, y)."""
    sx, sy = (size, size) if isinstance(size, (int, float)) else size
    c, s = cos(radians(angle)), sin(radians(angle))
    out = []
    for u, v in outline:
        u, v = (-u if mirror else u) * sx, v * sy
        out.append((x + u * c - v * s, y + u * s + v * c))
    return out[::-1] if mirror else out


def ribbon(points, width):
    """A stroke `width` wide along a polyline, as one quad a segment (so that sharp turns stay simple)."""
    quads = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        d = Vector((bx - ax, by - ay))
        if d.length < 1e-9:
            continue
        n = Vector((-d.y, d.x)).normalized() * width / 2
        quads.append([(ax - n.x, ay - n.y), (bx - n.x, by - n.y), (bx + n.x, by + n.y), (ax + n.x, ay + n.y)])
    return quads


def clip(outline, region):
    """The part of `outline` inside the convex `region` (Sutherland-Hodgman); empty when none is."""
    if signed_area(region) < 0:
        region = region[::-1]
    out = list(outline)
    for (ax, ay), (bx, by) in zip(region, region[1:] + region[:1]):
        inside = lambda p: (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax) >= 0
        kept, previous = [], out[-1] if out else None
        for p in out:
            if inside(p):
                if not inside(previous):
                    kept.append(_cross(previous, p, (ax, ay), (bx, by)))
                kept.append(p)
            elif inside(previous):
                kept.append(_cross(previous, p, (ax, ay), (bx, by)))
            previous = p
        out = kept
        if not out:
            break
    return out if len(out) >= 3 and abs(signed_area(out)) > 1e-9 else []


def _cross(p, q, a, b):
    """Where segment p-q meets the line through a and b."""
    d1 = (q[0] - p[0], q[1] - p[1])
    d2 = (b[0] - a[0], b[1] - a[1])
    den = d1[0] * d2[1] - d1[1] * d2[0]
    t = ((a[0] - p[0]) * d2[1] - (a[1] - p[1]) * d2[0]) / den
    return p[0] + d1[0] * t, p[1] + d1[1] * t


def triangles(outline):
    """A simple outline cut into triangles, each a list of three (x, y)."""
    points = [Vector((x, y, 0.0)) for x, y in outline]
    return [[outline[i] for i in tri] for tri in tessellate_polygon([points])]


def plate(mesh, outline, depth, colour, side=None, back=None):
    """A flat outline facing -z with its sides extruded back to `depth` and a back face there, so that
    a thin part shows from either side."""
    mesh.poly(outline, 0.0, colour, depth, side or colour)
    if signed_area(outline) < 0:
        outline = outline[::-1]
    points = [Vector((x, y, depth)) for x, y in outline]
    mesh.add(points, tessellate_polygon([points]), back or colour, facing=(0, 0, 1))
