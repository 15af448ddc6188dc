"""UI/Adverts: the desktop's stand-ins for adverts (a banner strip, an interstitial card, a rewarded
video's screen with its countdown and close button) and the privacy consent form.

Each advert carries a mark the game labels "AD", so a player never takes one for the game's own screen.

    python3 -m screens.adverts RESOURCES      (from art/)
"""
from . import atlas
from . import icons as i
from . import sprites as s
from .scenery import rays
from .svg import INK, OUTLINE, circle, group, path, rect

NAME = 'UI/Adverts'
WIDTH = 2048
CARD_W, CARD_H = 420, 640


def banner(name='AdBanner', width=240, height=84):
    """The banner strip: a board on the left, a green arrow on the right, a stretchable middle."""
    defs = (f'<defs><linearGradient id="{name}g" x2="1" y2="0"><stop stop-color="#7A52E0"/>'
            f'<stop offset="1" stop-color="#FF3D7A"/></linearGradient></defs>')
    strip = rect(2, 2, width - 4, height - 4, 14, f'url(#{name}g)', f'stroke="{INK}" stroke-width="4"')
    badge = rect(10, 10, height - 20, height - 20, 12, 'url(#sky)', f'stroke="{INK}" stroke-width="5" paint-order="stroke"')
    go = group(s.button('', 'green', 56, 56, radius=14, lip=5, icon=group(i.play(), 0, 0, 0.6)).body,
               width - 64, height / 2 - 28)
    art = badge + group(i.skateboard(1.1), height / 2, height / 2)
    gloss = rect(8, 6, width - 16, height * 0.3, 10, '#fff', 'opacity=".15"')
    return s.Sprite(name, width, height, defs + strip + gloss + art + go, (height + 8, 20, 72, 20))


def interstitial(name='AdInterstitial'):
    """The full-screen advert between runs: a poster with room at its foot for a headline and a button."""
    w, h = CARD_W, CARD_H
    defs = (f'<defs><linearGradient id="{name}sky" x2="0" y2="1"><stop stop-color="#3FA4FF"/>'
            f'<stop offset=".6" stop-color="#B99BFF"/><stop offset="1" stop-color="#FF86AE"/></linearGradient>'
            f'<clipPath id="{name}clip"><rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="30"/></clipPath></defs>')
    inside = (rect(0, 0, w, h, 0, f'url(#{name}sky)')
              + rays(w / 2, h * 0.38, 16, 700, 0.08, '#FFFFFF', 0.18)
              + circle(w / 2, h * 0.38, 120, '#FFF3B0', 0, 'opacity=".55" filter="url(#haze)"')
              + group(i.skateboard(5.6), w / 2, h * 0.4)
              + ''.join(group(i.spark(k), x, y) for x, y, k in ((70, 90, 1.6), (350, 140, 1.2), (330, 330, 0.9), (80, 300, 1.0)))
              + rect(0, h * 0.64, w, h * 0.36, 0, INK, 'opacity=".72"'))
    card = ('<g filter="url(#lift)">' + rect(8 - OUTLINE, 8 - OUTLINE, w - 16 + 2 * OUTLINE, h - 16 + 2 * OUTLINE, 33, INK) + '</g>'
            + f'<g clip-path="url(#{name}clip)">{inside}</g>'
            + rect(14, 14, w - 28, h - 28, 26, 'none', 'stroke="#fff" stroke-width="3" opacity=".5"'))
    return s.Sprite(name, w, h, defs + card)


def video_frame(name='AdVideoFrame', size=160):
    """The rewarded video's screen: dark glass with a faint rim; sliced to fill the window."""
    body = (rect(2, 2, size - 4, size - 4, 24, '#120B2A', 'stroke="#fff" stroke-opacity=".25" stroke-width="3"')
            + rect(10, 10, size - 20, 34, 14, '#fff', 'opacity=".05"'))
    return s.Sprite(name, size, size, body, (30, 30, 30, 30))


def play_glyph(name='AdPlayGlyph', size=168):
    c = size / 2
    body = (circle(c, c, c - 8, '#FFFFFF', 0, 'opacity=".18"')
            + circle(c, c, c - 8, 'none', 0, 'stroke="#fff" stroke-width="6" opacity=".8"')
            + group(path('M-9-14L15 0-9 14Z', '#FFFFFF', 0), c + 4, c, 2.4))
    return s.Sprite(name, size, size, body)


def toggle(name, on, width=76, height=42):
    """A consent switch: the knob right and green when on, left and grey when off."""
    r = height / 2 - OUTLINE
    track = rect(OUTLINE, OUTLINE, width - 2 * OUTLINE, height - 2 * OUTLINE, r, 'url(#green)' if on else '#B9B4D6',
                 f'stroke="{INK}" stroke-width="{2 * OUTLINE:g}" paint-order="stroke"')
    knob_x = width - height / 2 if on else height / 2
    knob = circle(knob_x, height / 2, r - 3, '#FFFFFF', 2.5) + circle(knob_x - 3, height / 2 - 4, 4, '#fff', 0, 'opacity=".8"')
    return s.Sprite(name, width, height, track + knob)


def divider(name='ConsentDivider', width=64, height=6):
    return s.Sprite(name, width, height, rect(0, 1, width, height - 2, (height - 2) / 2, '#DCD3F7'), (4, 2, 4, 2))


def sheet():
    return [
        banner(),
        s.chip('AdMark', 'gold', 48, 28),
        interstitial(),
        video_frame(),
        play_glyph(),
        s.ring('AdCountdownRing', 'gold', 96, 9),
        s.ring('AdCountdownRingTrack', 'gold', 96, 9, track=True),
        s.button('AdClose', 'silver', 60, lip=5, icon=i.cross(INK, 8), shape='round'),
        s.panel('ConsentPanel', 160, 28, face='#FFFFFF', rim='#EDE7FF'),
        s.icon('IconShield', i.shield(), 104, lifted=True),
        toggle('ToggleOn', True),
        toggle('ToggleOff', False),
        divider(),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
