"""The sprites of the screens, each drawn in design pixels inside its own box from (0, 0).

A sprite knows its size and, if it is sliced, the border that must not stretch (left, bottom, right, top).
"""
import math
from dataclasses import dataclass

from .svg import COLOURS, INK, OUTLINE, circle, ellipse, group, path, polygon, rect

SHADOW_PAD = 8         # room round a shape for its blurred shadow
BOLT = 'M-1.2-10L-5.8 1.6H-1L-3 10 6-2.6H1.2L4.4-10Z'
SLICE_SLACK = 4        # a sliced border reaches this far past the corner's curve


@dataclass
class Sprite:
    name: str
    width: float
    height: float
    body: str
    border: tuple = None


def _gloss(x, y, w, h, r):
    """The sheen on the upper half of a face and the glint in its corner."""
    sheen = rect(x + 5, y + 4, w - 10, h * 0.44, max(1, r - 5), '#fff', 'opacity=".25"')
    glint = group(ellipse(0, 0, 5.5, 3, '#fff', 'opacity=".9"'), x + r * 0.8, y + r * 0.55, r / 18, -30)
    return sheen + glint


def _shadowed(shape, pressed):
    return f'<g filter="url(#{"pressed" if pressed else "shadow"})">{shape}</g>'


def _rect_face(colour, width, height, radius, lip, sink, icon):
    pad = SHADOW_PAD
    x, y, w, h = pad, pad, width - 2 * pad, height - 2 * pad
    dark = COLOURS[colour][2]
    outline = rect(x - OUTLINE, y - OUTLINE + sink, w + 2 * OUTLINE, h + 2 * OUTLINE - sink, radius + 3, INK)
    return (_shadowed(outline, sink > 0)
            + rect(x, y + sink, w, h - sink, radius, dark)
            + rect(x, y + sink, w, h - lip, radius, f'url(#{colour})')
            + _gloss(x, y + sink, w, h - lip, radius)
            + (group(icon, width / 2, y + sink + (h - lip) / 2) if icon else ''))


def _round_face(colour, size, lip, sink, icon):
    r = size / 2 - SHADOW_PAD
    c = size / 2
    dark = COLOURS[colour][2]
    face_y = c - lip / 2 + sink
    return (_shadowed(circle(c, c, r + OUTLINE, INK), sink > 0)
            + circle(c, c, r, dark)
            + circle(c, face_y, r - lip / 2, f'url(#{colour})')
            + ellipse(c, face_y - r * 0.45 + lip / 2, r * 0.6, r * 0.3, '#fff', 'opacity=".25"')
            + group(ellipse(0, 0, 5, 2.8, '#fff', 'opacity=".9"'), c - r * 0.55, face_y - r * 0.55 + lip / 2, 1, -40)
            + (group(icon, c, face_y) if icon else ''))


def button(name, colour, width=176, height=88, radius=20, lip=8, pressed=False, icon='', shape='rect'):
    """A push button: ink outline with a shadow, a darker lip, a gradient face, a gloss, and an icon if given.

    'rect' buttons are sliced: their corners and lip keep their size however the button stretches.
    'round' ones are a disc `width` across. Pressed, the face sinks onto the lip and the shadow tightens.
    """
    sink = lip * 0.7 if pressed else 0.0
    if shape == 'round':
        return Sprite(name, width, width, _round_face(colour, width, lip, sink, icon))
    body = _rect_face(colour, width, height, radius, lip, sink, icon)
    return Sprite(name, width, height, body, _slices(width, height, SHADOW_PAD + OUTLINE + radius, lip))


def _slices(width, height, corner, lip=0.0):
    """Borders that keep the corners (and the lip) whole, with some slack where there is room;
    None for a sprite too small to stretch."""
    if 2 * corner + 1 >= width or 2 * corner + lip + 1 >= height:
        return None
    across = min(corner + SLICE_SLACK, (width - 1) / 2)
    down = min(corner + SLICE_SLACK, (height - lip - 1) / 2)
    return (across, down + lip, across, down)


def pause_icon():
    bars = 'M-10-12h7v24h-7zM3-12h7v24h-7z'
    return path(bars, '#fff', 2.5)


ICON_REACH = 27         # how far an icon's drawing reaches from its centre, its outline included


def icon(name, body, size=48, scale=1.0, lifted=False):
    """An icon drawn about (0, 0) for a 48-pixel box, centred in a square sprite.

    Lifted, it casts the buttons' shadow: for hints that float over the street.
    """
    room = 0.86 if lifted else 1.0      # the shadow falls inside the frame
    art = group(body, size / 2, size / 2 - (size * 0.03 if lifted else 0), room * scale * size / (2 * ICON_REACH))
    return Sprite(name, size, size, f'<g filter="url(#shadow)">{art}</g>' if lifted else art)


def pause(name='IconPause', size=40):
    return Sprite(name, size, size, group(pause_icon(), size / 2, size / 2))


def coin_face():
    return (circle(0, 0, 20, 'url(#gold)', OUTLINE) + circle(0, 0, 14.5, '#E88600') + circle(0, 1, 13.3, '#FFB60F')
            + f'<path d="{BOLT}" fill="#FFF6A8" transform="scale(1.1)"/>'
            + ellipse(-8, -11, 5, 2.5, '#fff', 'opacity=".8" transform="rotate(-35 -8 -11)"'))


def coin(name='Coin', size=52):
    c = size / 2
    return Sprite(name, size, size, group(coin_face(), c, c))


def _card(x, y, w, h, radius, face, rim):
    return ('<g filter="url(#shadow)">' + rect(x - OUTLINE, y - OUTLINE, w + 2 * OUTLINE, h + 2 * OUTLINE,
                                                 radius + 3, INK) + '</g>'
            + rect(x, y, w, h, radius, face)
            + rect(x + 5, y + 5, w - 10, h - 10, radius - 5, 'none', f'stroke="{rim}" stroke-width="3" opacity=".8"'))


def panel(name='Panel', size=112, radius=26, height=None, face='url(#cream)', rim='#fff'):
    """A sliced card for dialogs and lists: a face, an ink outline, a soft shadow and a light inner rim."""
    pad = SHADOW_PAD
    w, h = size - 2 * pad, (height or size) - 2 * pad
    side = pad + OUTLINE + radius + SLICE_SLACK
    return Sprite(name, size, height or size, _card(pad, pad, w, h, radius, face, rim), (side, side, side, side))


def pill(name='Pill', width=96, height=48):
    """The counters' backing on the play screen: dark glass with a faint light rim."""
    r = height / 2 - 2
    body = rect(2, 2, width - 4, height - 4, r, INK,
                'fill-opacity=".72" stroke="#fff" stroke-opacity=".35" stroke-width="2"')
    return Sprite(name, width, height, body, (r + 4, height / 2 - 2, r + 4, height / 2 - 2))


def trough(name, width, height):
    """The dark groove a bar fills, lying or standing: inset, with a shade along its top."""
    r = min(width, height) / 2
    pad = OUTLINE
    inner = min(width, height) - 2 * pad
    body = (rect(0, 0, width, height, r, INK)
            + rect(pad, pad, width - 2 * pad, height - 2 * pad, inner / 2, '#3D2F75')
            + rect(pad, pad, width - 2 * pad, inner * 0.45, inner * 0.3, '#1C1242', 'opacity=".55"'))
    return Sprite(name, width, height, body, _capsule(width, height))


def _capsule(width, height):
    """Borders of a capsule: its round ends whole, its straight run stretching."""
    r = min(width, height) / 2
    if width >= height:
        return (r + 1, r - 1, r + 1, r - 1)
    return (r - 1, r + 1, r - 1, r + 1)


def pill_parts(prefix, height, middle=8):
    """A pill cut in three for a counter that grows with its text: two caps and a middle to stretch."""
    cap = math.ceil(height / 2 + 2)
    whole = pill(prefix, 2 * cap + middle, height).body
    return [Sprite(prefix + 'Left', cap, height, whole),
            Sprite(prefix + 'Center', middle, height, group(whole, -cap, 0)),
            Sprite(prefix + 'Right', cap, height, group(whole, -cap - middle, 0))]


def bar(name, colour, width, height, vertical=False):
    """A fill for a trough: a gradient with a gloss stripe, sliced so its rounded ends keep their shape."""
    top, bottom, dark = COLOURS[colour]
    r = (width if vertical else height) / 2
    gloss = (rect(width * 0.18, r * 0.6, width * 0.22, height - r * 1.2, width * 0.11, '#fff', 'opacity=".5"')
             if vertical else
             rect(r * 0.6, height * 0.16, width - r * 1.2, height * 0.24, height * 0.12, '#fff', 'opacity=".5"'))
    shade = (rect(width * 0.62, 0, width * 0.38, height, r, dark, 'opacity=".45"') if vertical else
             rect(0, height * 0.62, width, height * 0.38, r, dark, 'opacity=".45"'))
    body = rect(0, 0, width, height, r, f'url(#{colour})') + shade + gloss
    return Sprite(name, width, height, body, _capsule(width, height))


def ring(name, colour, size, thickness, track=False):
    """A ring to fill radially from twelve o'clock, or (`track`) the dim ring it runs over."""
    c = size / 2
    r = c - thickness / 2 - OUTLINE - 1
    if track:
        body = (circle(c, c, r, 'none', 0, f'stroke="{INK}" stroke-width="{thickness + 2 * OUTLINE:g}"')
                + circle(c, c, r, 'none', 0, f'stroke="#3D2F75" stroke-width="{thickness:g}"'))
    else:
        top, bottom, dark = COLOURS[colour]
        body = (circle(c, c, r, 'none', 0, f'stroke="{bottom}" stroke-width="{thickness:g}"')
                + circle(c, c - thickness * 0.15, r, 'none', 0,
                         f'stroke="{top}" stroke-width="{thickness * 0.45:g}" opacity=".8"'))
    return Sprite(name, size, size, body)


FOCUS_STROKE = 6         # the gold band of the keyboard focus ring, design pixels


def _focus_band(shape):
    """An ink rim, the gold band and a light line along its inside, each drawn by `shape(stroke)`."""
    top, bottom, dark = COLOURS['gold']
    return (shape(f'stroke="{INK}" stroke-width="{FOCUS_STROKE + 2 * OUTLINE:g}"')
            + shape(f'stroke="{bottom}" stroke-width="{FOCUS_STROKE:g}"')
            + shape(f'stroke="{top}" stroke-width="{FOCUS_STROKE * 0.4:g}" opacity=".9"'))


def focus_ring(name='FocusRing', size=80, radius=20):
    """The ring round the button in keyboard focus: sliced, so it fits round any button."""
    inset = FOCUS_STROKE / 2 + OUTLINE
    w = size - 2 * inset
    body = _focus_band(lambda stroke: rect(inset, inset, w, w, radius, 'none', stroke))
    side = inset + radius + FOCUS_STROKE / 2 + 1
    return Sprite(name, size, size, body, (side, side, side, side))


def focus_ring_round(name='FocusRingRound', size=80):
    """The same ring for round buttons."""
    c = size / 2
    r = c - FOCUS_STROKE / 2 - OUTLINE
    return Sprite(name, size, size, _focus_band(lambda stroke: circle(c, c, r, 'none', 0, stroke)))


def ribbon(name, colour, width=300, height=76, tail=34, radius=12, lip=6):
    """A title banner: a button-like band over two notched tails; sliced, so only its middle stretches."""
    dark = COLOURS[colour][2]
    band_x, band_y, band_w, band_h = tail, 6, width - 2 * tail, height - 24
    fold, drop = 12, 12
    tails = ''
    for side in (1, -1):
        outer = 0 if side == 1 else width
        inner = band_x + side * fold if side == 1 else width - band_x - fold
        top, bottom = band_y + drop, band_y + drop + band_h - lip
        notch = outer + side * tail * 0.5
        tails += path(polygon([(outer, top), (inner, top), (inner, bottom), (outer, bottom), (notch, (top + bottom) / 2)]), dark)
        corner = band_x if side == 1 else width - band_x
        tails += path(polygon([(corner, bottom - drop), (inner, bottom), (corner, bottom)]), INK, 1)
    face = _rect_face(colour, band_w + 2 * SHADOW_PAD, band_h + 2 * SHADOW_PAD, radius, lip, 0, '')
    body = '<g filter="url(#shadow)">' + tails + '</g>' + group(face, band_x - SHADOW_PAD, band_y - SHADOW_PAD)
    side = band_x + fold + radius + SLICE_SLACK
    return Sprite(name, width, height, body, (side, height / 2 - 4, side, height / 2 - 4))


def badge(name, colour, size=36, mark=''):
    """A small counter disc (a notification, a stock count) whose number the game writes over it."""
    c = size / 2
    r = c - OUTLINE - 2
    body = (circle(c, c + 1, r, f'url(#{colour})', OUTLINE)
            + ellipse(c, c - r * 0.4, r * 0.55, r * 0.28, '#fff', 'opacity=".35"')
            + (group(mark, c, c + 1) if mark else ''))
    return Sprite(name, size, size, body)


def chip(name, colour, width, height):
    """A small sliced lozenge with an outline, behind a count or a short tag."""
    r = height / 2 - OUTLINE - 1
    x = y = OUTLINE + 1
    body = (rect(x, y, width - 2 * x, height - 2 * y, r, f'url(#{colour})', f'stroke="{INK}" stroke-width="{OUTLINE * 2:g}" paint-order="stroke"')
            + rect(x + 4, y + 2, width - 2 * x - 8, (height - 2 * y) * 0.35, r * 0.5, '#fff', 'opacity=".3"'))
    side = r + x + 2
    return Sprite(name, width, height, body, (side, height / 2 - 1, side, height / 2 - 1))
