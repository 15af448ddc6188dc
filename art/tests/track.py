"""The track tiles as the rider finds them: colliders read from the committed .glb files, and the two rays
the rider casts (down from 0.55 over its feet, forward at its feet), in game space."""
import struct
from dataclasses import dataclass, field

from .assets import floats, model

COMPONENTS = {5121: 'B', 5123: 'H', 5125: 'I'}
FORWARD_IGNORES = {9, 13, 14, 17, 18}       # layers the forward probe passes through
RAY_START = 0.55


@dataclass
class Collider:
    name: str
    layer: int
    tag: str
    parent_tag: str
    low: tuple = None             # a box's bounds
    high: tuple = None
    triangles: list = field(default_factory=list)   # a mesh's, each three points

    def contains(self, p):
        return self.low is not None and all(self.low[i] < p[i] < self.high[i] for i in range(3))


def indices(doc, blob, accessor_index):
    accessor = doc['accessors'][accessor_index]
    view = doc['bufferViews'][accessor['bufferView']]
    kind = COMPONENTS[accessor['componentType']]
    start = view.get('byteOffset', 0) + accessor.get('byteOffset', 0)
    return struct.unpack_from(f'<{accessor["count"]}{kind}', blob, start)


def mesh_triangles(doc, blob, mesh_index):
    """Triangles of a mesh in game space (glTF x negated)."""
    out = []
    for primitive in doc['meshes'][mesh_index]['primitives']:
        points = [(-x, y, z) for x, y, z in floats(doc, blob, primitive['attributes']['POSITION'])]
        order = indices(doc, blob, primitive['indices'])
        out += [(points[order[k]], points[order[k + 1]], points[order[k + 2]]) for k in range(0, len(order), 3)]
    return out


def _offset(node):
    """Tiles place every node without rotation or scale; a translation is game space after the mirror."""
    assert 'rotation' not in node and 'scale' not in node and 'matrix' not in node, node.get('name')
    x, y, z = node.get('translation', (0, 0, 0))
    return -x, y, z


def colliders(doc, blob):
    found = []

    def walk(index, parent_tag, offset):
        node = doc['nodes'][index]
        extras = node.get('extras', {})
        dx, dy, dz = _offset(node)
        at = (offset[0] + dx, offset[1] + dy, offset[2] + dz)
        if extras.get('collider'):
            tris = [tuple((p[0] + at[0], p[1] + at[1], p[2] + at[2]) for p in t)
                    for t in mesh_triangles(doc, blob, node['mesh'])]
            c = Collider(node['name'], extras.get('layer', 0), extras.get('tag', ''), parent_tag)
            if extras['collider'] == 'box':
                c.low = tuple(min(p[i] for t in tris for p in t) for i in range(3))
                c.high = tuple(max(p[i] for t in tris for p in t) for i in range(3))
            else:
                c.triangles = tris
            found.append(c)
        for child in node.get('children', []):
            walk(child, extras.get('tag', ''), at)

    for root in doc['scenes'][doc.get('scene', 0)]['nodes']:
        walk(root, '', (0, 0, 0))
    return found


def load(name):
    doc, blob = model(name)
    return doc, blob, colliders(doc, blob)


def _box_down(c, x, y, z):
    if c.low[0] <= x <= c.high[0] and c.low[2] <= z <= c.high[2] and c.high[1] <= y:
        return c.high[1]
    return None


def _triangle_down(t, x, y, z):
    """Height where a vertical line meets an upward-facing triangle, if it does below y."""
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = t
    det = (bz - cz) * (ax - cx) + (cx - bx) * (az - cz)
    if abs(det) < 1e-12:
        return None
    u = ((bz - cz) * (x - cx) + (cx - bx) * (z - cz)) / det
    v = ((cz - az) * (x - cx) + (ax - cx) * (z - cz)) / det
    w = 1 - u - v
    if min(u, v, w) < -1e-9:
        return None
    # the mirror into game space reverses the winding, so a face that looks up has this positive
    normal_y = (bx - ax) * (cz - az) - (bz - az) * (cx - ax)
    h = u * ay + v * by + w * cy
    return h if h <= y and normal_y > 0 else None


def ground(found, x, y, z, layers=None):
    """(height, collider) of the first collider under (x, y, z); one that holds the start is passed through."""
    best = None
    for c in found:
        if layers is not None and c.layer not in layers:
            continue
        if c.contains((x, y, z)):
            continue
        heights = [_box_down(c, x, y, z)] if c.low else [_triangle_down(t, x, y, z) for t in c.triangles]
        for h in heights:
            if h is not None and (best is None or h > best[0]):
                best = (h, c)
    return best


def forward(found, x, y, z0, z1):
    """The nearest collider the forward probe meets between z0 and z1 at (x, y)."""
    hits = [(c.low[2], c) for c in found
            if c.low and c.layer not in FORWARD_IGNORES and c.low[0] <= x <= c.high[0] and c.low[1] <= y <= c.high[1]
            and z0 <= c.low[2] <= z1]
    hits += [(z0, c) for c in found if c.contains((x, y, z0)) and c.layer not in FORWARD_IGNORES]
    return min(hits, key=lambda h: h[0]) if hits else None


def drawn_points(doc, blob):
    """(point, colour) of every drawn vertex, game space."""
    out = []
    for node in doc['nodes']:
        extras = node.get('extras', {})
        if 'mesh' not in node or extras.get('render') is False:
            continue
        for primitive in doc['meshes'][node['mesh']]['primitives']:
            points = floats(doc, blob, primitive['attributes']['POSITION'])
            colours = floats(doc, blob, primitive['attributes']['COLOR_0'])
            out += [((-p[0], p[1], p[2]), c) for p, c in zip(points, colours)]
    return out
