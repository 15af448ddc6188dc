"""The one saturated palette, and the colour functions over it.

Colours are linear RGBA. Alpha is the finish that the game's shader reads: 0 matte, 0.5 gloss, 1 unlit.
"""
from mathutils import Vector

MATTE, GLOSS, UNLIT = 0.0, 0.5, 1.0

PALETTE = dict(
    ink='2A1B52', white='FFFDF6', cream='FFF0D2', road='666A9C', pave='F2D3B4', kerb='FFF3E0',
    coral='FF8A73', butter='FFD36B', mint='6FDDB8', sky='6DBBF7', lilac='B79AF2', rose='FF9DBB',
    brick='E0705A', leaf_dark='1E9A62', leaf_light='A6E844', wood='B9744A', teal='12BFB8',
    navy='33407F', glass_dark='2F55B0', glass_light='9BE6FF', red='F5302E', orange='FF7A14',
    blue='1F6BFF', gold='FFC61A', gold_dark='F08A00', pink='FF3D7A', violet='7A52E0', steel='D5DFF2',
    tyre='2B2748', lamp='FFF2B0', blossom='FF8FC0', blossom_light='FFD8E8',
)


def _from_hex(code):
    """sRGB hex to linear RGB (the plain 2.2 curve is close enough for vertex colours)."""
    return [(int(code[i:i + 2], 16) / 255) ** 2.2 for i in (0, 2, 4)]


def rgba(colour, shade=1.0, finish=None):
    """A palette name, an sRGB hex string or an RGBA sequence, as a linear RGBA Vector.

    `shade` scales the RGB; `finish` replaces the alpha.
    """
    if isinstance(colour, str):
        colour = _from_hex(PALETTE.get(colour, colour)) + [MATTE]
    r, g, b, a = colour
    return Vector((r * shade, g * shade, b * shade, a if finish is None else finish))


def gloss(colour, shade=1.0):
    return rgba(colour, shade, GLOSS)


def glow(colour, shade=1.0):
    return rgba(colour, shade, UNLIT)


def mix(a, b, t):
    return rgba(a).lerp(rgba(b), max(0.0, min(1.0, t)))


def gradient(low, high, start, end, axis=1):
    """A colour function of the local point: `low` at `start` along `axis`, `high` at `end`."""
    return lambda p: mix(low, high, (p[axis] - start) / (end - start))
