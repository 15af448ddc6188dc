"""Reads and rewrites binary glTF, without Blender.

Blender stores a custom property True as 1, so flags are turned back into JSON booleans here.
"""
import json
import struct

MAGIC, VERSION = 0x46546C67, 2
JSON_CHUNK, BIN_CHUNK = 0x4E4F534A, 0x004E4942
FLAG_KEYS = ('render', 'outline')


def read(path):
    """(json document, binary chunk bytes)."""
    with open(path, 'rb') as f:
        data = f.read()
    magic, version, _ = struct.unpack_from('<III', data, 0)
    if magic != MAGIC or version != VERSION:
        raise ValueError(f'{path} is not glTF 2 binary')
    offset, doc, blob = 12, None, b''
    while offset < len(data):
        length, kind = struct.unpack_from('<II', data, offset)
        chunk = data[offset + 8: offset + 8 + length]
        if kind == JSON_CHUNK:
            doc = json.loads(chunk)
        elif kind == BIN_CHUNK:
            blob = chunk
        offset += 8 + length
    return doc, blob


def _padded(chunk, filler):
    return chunk + filler * (-len(chunk) % 4)


def write(path, doc, blob):
    text = _padded(json.dumps(doc, separators=(',', ':'), ensure_ascii=False).encode(), b' ')
    blob = _padded(blob, b'\0')
    chunks = struct.pack('<II', len(text), JSON_CHUNK) + text
    if blob:
        chunks += struct.pack('<II', len(blob), BIN_CHUNK) + blob
    with open(path, 'wb') as f:
        f.write(struct.pack('<III', MAGIC, VERSION, 12 + len(chunks)) + chunks)


def fix_flags(doc):
    for node in doc.get('nodes', []):
        extras = node.get('extras', {})
        for key in FLAG_KEYS:
            if key in extras:
                extras[key] = bool(extras[key])


def triangles(doc):
    """Triangles drawn per mesh name (indexed triangle lists only)."""
    out = {}
    for mesh in doc.get('meshes', []):
        count = sum(doc['accessors'][p['indices']]['count'] // 3 for p in mesh['primitives'])
        out[mesh.get('name', '?')] = count
    return out
