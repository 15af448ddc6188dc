"""The game's logo: CURB over STORM with a pink bolt, tilted and sheared for speed.

The lettering is the heavy rounded M PLUS 2 Black, stacked in layers: a white halo with a shadow,
an ink rim, a coloured extrusion below, and a gradient face with a light edge.
"""
from .icons import LOGO_FONT, spark
from .sprites import BOLT, Sprite
from .svg import INK, group

WIDTH, HEIGHT = 424, 252
HALO, RIM, EDGE = 31, 21, 4      # stroke widths of the layers
DEPTH = (0, 6, 12)               # the halo and rim repeat downwards: the letters' thickness
EXTRUSION = (8, 6, 4, 2)


def _letters(words, x, y, size, fill, stroke, width, dy=0):
    return (f'<text x="{x:g}" y="{y + dy:g}" font-family="{LOGO_FONT}" font-weight="900" font-size="{size:g}" '
            f'text-anchor="middle" fill="{fill}" stroke="{stroke}" stroke-width="{width:g}" '
            f'stroke-linejoin="round">{words}</text>')


def _word(words, x, y, size, face, deep):
    """(halo, lettering) of one word; the halos of both words go under everything."""
    halo = ''.join(_letters(words, x, y, size, '#fff', '#fff', HALO, d) for d in DEPTH)
    body = (''.join(_letters(words, x, y, size, INK, INK, RIM, d) for d in DEPTH)
            + ''.join(_letters(words, x, y, size, deep, deep, EDGE + 1, d) for d in EXTRUSION)
            + _letters(words, x, y, size, '#fff', '#fff', EDGE, -1.5)
            + _letters(words, x, y, size, f'url(#{face})', f'url(#{face})', EDGE))
    return halo, body


def _bolt(fill, stroke, width):
    shape = f'<path d="{BOLT}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" paint-order="stroke"/>'
    return group(shape, 138, -36, 5.2, 12)


def logo(name='Logo'):
    curb = _word('CURB', -38, -6, 88, 'silver', '#12A8C8')
    storm = _word('STORM', 0, 86, 108, 'gold', '#E8481C')
    art = ('<g filter="url(#lift)">' + curb[0] + storm[0] + _bolt('#fff', '#fff', 5) + '</g>'
           + curb[1] + storm[1] + _bolt('url(#pink)', INK, 3))
    sheared = f'<g transform="translate({WIDTH / 2:g} 102) scale(.88) rotate(-5) skewX(-8)">{art}</g>'
    return Sprite(name, WIDTH, HEIGHT, sheared + group(spark(1.2), 50, 140) + group(spark(1.0), 374, 108))
