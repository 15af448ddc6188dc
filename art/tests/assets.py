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
