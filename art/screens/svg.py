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
    'orange': ('#FFB648', '#FF7A14', '#C44A08'),
    'violet': ('#B99BFF', '#7A52E0', '#5232AE'),
    'teal': ('#55F0DC', '#12BFB8', '#0A8490'),
    'red': ('#FF8A7A', '#F5302E', '#B01830'),
    'silver': ('#FFFFFF', '#D9E2F5', '#9AA6C8'),
    'indigo': ('#4B3A96', '#2E2266', '#1C1242'),
    'sky': ('#7FD8FF', '#3C9BFF', '#2A6ED8'),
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


def blur_filter(name, blur):
    """A plain blur, for glows and soft light."""
    return (f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{blur}"/></filter>')


def defs():
    return (f'<defs>{gradients()}{shadow_filter()}{shadow_filter("pressed", 2.0, 1.5, 0.35)}'
            f'{shadow_filter("lift", 6.0, 8.0, 0.45)}{blur_filter("soft", 4)}{blur_filter("haze", 12)}</defs>')


def group(body, x=0.0, y=0.0, scale=1.0, turn=0.0, attrs=''):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})" {attrs}>{body}</g>'


def rect(x, y, w, h, r, fill, extra=''):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}" {extra}/>'


def circle(x, y, r, fill, outline=0.0, extra=''):
    stroke = f' stroke="{INK}" stroke-width="{outline * 2:g}" paint-order="stroke"' if outline else ''
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{fill}"{stroke} {extra}/>'


def ellipse(x, y, rx, ry, fill, extra=''):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" {extra}/>'


def polygon(points):
    """A closed path through (x, y) points."""
    return 'M' + 'L'.join(f'{x:.2f} {y:.2f}' for x, y in points) + 'Z'


def path(d, fill, outline=OUTLINE, extra=''):
    """A shape with the ink outline drawn under its fill, so the fill keeps its full size; none at 0."""
    if not outline:
        return f'<path d="{d}" fill="{fill}" {extra}/>'
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{outline * 2:g}" '
            f'stroke-linejoin="round" paint-order="stroke" {extra}/>')


def silhouette(parts, outline=OUTLINE):
    """Overlapping shapes that read as one: every outline under every fill, so no seam shows inside.

    `parts` are (path data, fill) pairs.
    """
    under = ''.join(f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{outline * 2:g}" '
                    'stroke-linejoin="round"/>' for d, _ in parts)
    return under + ''.join(f'<path d="{d}" fill="{fill}"/>' for d, fill in parts)


def text(words, x, y, size, fill, family='Quicksand', weight=700, outline=0.0, extra=''):
    """Lettering baked into a picture (a logo, a mark on an icon); labels are the game's own text."""
    stroke = (f' stroke="{INK}" stroke-width="{outline * 2:g}" stroke-linejoin="round" paint-order="stroke"'
              if outline else '')
    return (f'<text x="{x:g}" y="{y:g}" font-family="{family}" font-weight="{weight}" font-size="{size:g}" '
            f'text-anchor="middle" fill="{fill}"{stroke} {extra}>{words}</text>')


def document(width, height, body, scale=1.0):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{defs()}'
            f'<g transform="scale({scale:g})">{body}</g></svg>')
