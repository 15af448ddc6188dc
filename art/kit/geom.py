"""Small pieces of geometry used by the builder, the baker and the culler."""
from mathutils import Vector


def face_normal(points):
    """Unnormalised normal of a planar-ish polygon (sum of its fan's cross products)."""
    n = Vector((0, 0, 0))
    for i in range(1, len(points) - 1):
        n += (points[i] - points[0]).cross(points[i + 1] - points[0])
    return n


def centre(points):
    return sum(points, Vector((0, 0, 0))) / len(points)


def span(start, end, steps):
    """steps + 1 evenly spaced values from start to end."""
    return [start + (end - start) * i / steps for i in range(steps + 1)]
