"""Reading the committed assets the way the game sees them (game space: glTF x negated)."""
import json
import os
import struct
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from kit import glb  # noqa: E402
from kit.paths import resource  # noqa: E402


def model(name):
    return glb.read(resource(name, '.glb'))


def node(doc, name):
    return next(n for n in doc['nodes'] if n.get('name') == name)


def bounds(doc, mesh_index):
    """(min, max) of a mesh's positions in game space."""
    lows, highs = [], []
    for primitive in doc['meshes'][mesh_index]['primitives']:
        accessor = doc['accessors'][primitive['attributes']['POSITION']]
        lows.append(accessor['min'])
        highs.append(accessor['max'])
    low = [min(v[i] for v in lows) for i in range(3)]
    high = [max(v[i] for v in highs) for i in range(3)]
    return [-high[0], low[1], low[2]], [-low[0], high[1], high[2]]


def floats(doc, blob, accessor_index):
    accessor = doc['accessors'][accessor_index]
    view = doc['bufferViews'][accessor['bufferView']]
    width = {'SCALAR': 1, 'VEC2': 2, 'VEC3': 3, 'VEC4': 4}[accessor['type']]
    start = view.get('byteOffset', 0) + accessor.get('byteOffset', 0)
    values = struct.unpack_from(f'<{accessor["count"] * width}f', blob, start)
    return [values[i:i + width] for i in range(0, len(values), width)]


def atlas(name):
    with open(resource(name, '.json'), encoding='utf-8') as f:
        frames = json.load(f)
    with open(resource(name, '.png'), 'rb') as f:
        width, height = struct.unpack('>II', f.read(24)[16:24])
    return frames, width, height


def scene_nodes(doc):
    """The nodes straight under the model's root, in order."""
    return [doc['nodes'][i] for i in doc['scenes'][doc.get('scene', 0)]['nodes']]


def points(doc, blob, mesh_index):
    """A mesh's positions in game space."""
    out = []
    for primitive in doc['meshes'][mesh_index]['primitives']:
        out += [(-x, y, z) for x, y, z in floats(doc, blob, primitive['attributes']['POSITION'])]
    return out


def clip_lengths(doc):
    return {a['name']: max(doc['accessors'][s['input']]['max'][0] for s in a['samplers'])
            for a in doc.get('animations', [])}


def triangles(doc):
    return sum(doc['accessors'][p['indices']]['count'] // 3 for m in doc['meshes'] for p in m['primitives'])


def _quaternion_matrix(q):
    x, y, z, w = q
    return [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w), 0],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w), 0],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y), 0],
            [0, 0, 0, 1]]


def multiply(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def _local(translation, rotation, scale):
    m = _quaternion_matrix(rotation)
    for i in range(3):
        for j in range(3):
            m[i][j] *= scale[j]
        m[i][3] = translation[i]
    return m


def invert(m):
    """Inverse of a rigid transform with scale 1 (a joint's world matrix)."""
    r = [[m[j][i] for j in range(3)] for i in range(3)]
    t = [-sum(r[i][k] * m[k][3] for k in range(3)) for i in range(3)]
    return [r[0] + [t[0]], r[1] + [t[1]], r[2] + [t[2]], [0, 0, 0, 1]]


def apply(m, p):
    return [sum(m[i][k] * p[k] for k in range(3)) + m[i][3] for i in range(3)]


class Poser:
    """World matrices of a model's nodes (glTF space) at rest or at a key of a clip, as the game poses them."""

    def __init__(self, doc, blob):
        self.doc = doc
        self.parents = {c: i for i, n in enumerate(doc['nodes']) for c in n.get('children', [])}
        self.names = {n.get('name'): i for i, n in enumerate(doc['nodes'])}
        self.clips = {}
        for a in doc.get('animations', []):
            channels = {}
            for c in a['channels']:
                sampler = a['samplers'][c['sampler']]
                channels[(c['target']['node'], c['target']['path'])] = (
                    [t[0] for t in floats(doc, blob, sampler['input'])], floats(doc, blob, sampler['output']))
            self.clips[a['name']] = channels

    def times(self, clip):
        return next(iter(self.clips[clip].values()))[0]

    def world(self, name, clip=None, key=0):
        index = self.names[name]
        out = None
        while index is not None:
            node = self.doc['nodes'][index]
            trs = [node.get('translation', [0, 0, 0]), node.get('rotation', [0, 0, 0, 1]), node.get('scale', [1, 1, 1])]
            for k, path in enumerate(('translation', 'rotation', 'scale')):
                channel = self.clips.get(clip, {}).get((index, path))
                if channel:
                    trs[k] = channel[1][min(key, len(channel[1]) - 1)]
            local = _local(*trs)
            out = local if out is None else multiply(local, out)
            index = self.parents.get(index)
        return out
