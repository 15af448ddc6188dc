"""SVG building blocks for the screens: the dark indigo outline, gradients, and a soft drop shadow.

rsvg drops any element that uses feDropShadow, so the shadow is a blur and an offset of the shape's alpha.
"""
INK = '#2A1B52'
OUTLINE = 3.5          # design pixels, on every button and icon

# name: (top of the face, bottom of the face, lip under it)
COLOURS = {
    'green': ('#A6F23C', '#35C23A', '#188A3A'),
    'blue': ('#55C8FF', '#1F7BFF', '#1A4CC4'),
    'gold': ('#FFE94A', '#FFA412', '#D26A00'),
    'pink': ('#FF86AE', '#FF3D7A', '#BE1A5C'),
    'cream': ('#FFFFFF', '#F3ECFF', '#CFC3F0'),
}


def gradients():
    return ''.join(f'<linearGradient id="{name}" x2="0" y2="1"><stop offset=".15" stop-color="{top}"/>'
                   f'<stop offset=".9" stop-color="{bottom}"/></linearGradient>'
                   for name, (top, bottom, _) in COLOURS.items())


def shadow_filter(name='shadow', blur=3.0, drop=4.0, strength=0.4):
    return (f'<filter id="{name}" x="-30%" y="-30%" width="160%" height="170%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{drop}"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{strength}"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def defs():
    return f'<defs>{gradients()}{shadow_filter()}{shadow_filter("pressed", 2.0, 1.5, 0.35)}</defs>'


def group(body, x=0.0, y=0.0, scale=1.0, turn=0.0, attrs=''):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})" {attrs}>{body}</g>'


def rect(x, y, w, h, r, fill, extra=''):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}" {extra}/>'


def circle(x, y, r, fill, outline=0.0, extra=''):
    stroke = f' stroke="{INK}" stroke-width="{outline * 2:g}" paint-order="stroke"' if outline else ''
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{fill}"{stroke} {extra}/>'


def ellipse(x, y, rx, ry, fill, extra=''):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" {extra}/>'


def path(d, fill, outline=OUTLINE, extra=''):
    """A shape with the ink outline drawn under its fill, so the fill keeps its full size."""
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{outline * 2:g}" '
            f'stroke-linejoin="round" paint-order="stroke" {extra}/>')


def document(width, height, body, scale=1.0):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{defs()}'
            f'<g transform="scale({scale:g})">{body}</g></svg>')
