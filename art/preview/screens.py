"""Composes every screen from the committed atlases over a picture of the game, at the 540 x 960 design.

    printf 'shot art/out/game.png\\n' | build/curbstorm-drive      a frame of the game to lay them over
    python3 art/preview/screens.py [BACKGROUND.png] [SCREEN...]

Writes art/out/screen_NAME.png for each screen and art/out/screens.png with all of them side by side.
Sprites are drawn as the game draws them: sliced ones keep their borders at the atlas's pixels per unit,
filled ones are clipped (left to right, or clockwise from twelve o'clock), labels are heavy rounded
type with an outline and a drop shadow in ink. The layouts are rough: they are for judging the art.
"""
import json
import os
import shutil
import subprocess
import sys
from math import cos, pi, sin

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from kit.paths import OUT, RESOURCES, ROOT  # noqa: E402

W, H = 540, 960
INK = '#2A1B52'
DESIGN_PPU = 480
OUTLINE_EM, SHADOW_EM = 0.11, 0.08      # the screens' type
COLUMNS = 4
SEAM = 0.6


class Atlas:
    def __init__(self, name):
        with open(os.path.join(RESOURCES, 'UI', name + '.json'), encoding='utf-8') as f:
            doc = json.load(f)
        self.frames = doc['frames']
        self.scale = doc.get('pixelsPerUnit', DESIGN_PPU) / DESIGN_PPU
        self.picture = f'ui_{name}.png'      # rsvg reads pictures only from beside the SVG
        shutil.copyfile(os.path.join(RESOURCES, 'UI', name + '.png'), os.path.join(OUT, self.picture))
        with open(os.path.join(OUT, self.picture), 'rb') as f:
            head = f.read(24)
        self.size = int.from_bytes(head[16:20], 'big'), int.from_bytes(head[20:24], 'big')


class Canvas:
    """Draws frames by 'Atlas/Frame', in design pixels."""

    def __init__(self, atlases):
        self.atlases, self.body, self.ids = atlases, [], 0

    def _frame(self, ref):
        atlas_name, frame_name = ref.split('/')
        atlas = self.atlases[atlas_name]
        return atlas, atlas.frames[frame_name]

    def _id(self):
        self.ids += 1
        return f'c{self.ids}'

    def _patch(self, atlas, frame, source, target):
        sx, sy, sw, sh = source
        dx, dy, dw, dh = target
        if min(sw, sh, dw, dh) <= 0:
            return ''
        return (f'<svg x="{dx:.2f}" y="{dy:.2f}" width="{dw:.2f}" height="{dh:.2f}" preserveAspectRatio="none" '
                f'viewBox="{frame["x"] + sx} {frame["y"] + sy} {sw} {sh}">'
                f'<image href="{atlas.picture}" width="{atlas.size[0]}" height="{atlas.size[1]}"/></svg>')

    def _sliced(self, atlas, frame, x, y, w, h):
        left, bottom, right, top = frame.get('border', (0, 0, 0, 0))
        s = atlas.scale
        cols = [(0, left, left / s), (left, frame['w'] - left - right, w - (left + right) / s),
                (frame['w'] - right, right, right / s)]
        rows = [(0, top, top / s), (top, frame['h'] - top - bottom, h - (top + bottom) / s),
                (frame['h'] - bottom, bottom, bottom / s)]
        out, dy = '', y
        for row, (sy, sh, dh) in enumerate(rows):
            dx = x
            for col, (sx, sw, dw) in enumerate(cols):
                # neighbours overlap by a hair, or the preview's antialiasing shows seams the game has not
                grow_w, grow_h = (SEAM if col < 2 else 0), (SEAM if row < 2 else 0)
                out += self._patch(atlas, frame, (sx, sy, sw, sh), (dx, dy, dw + grow_w, dh + grow_h))
                dx += dw
            dy += dh
        return out

    def size(self, ref):
        atlas, frame = self._frame(ref)
        return frame['w'] / atlas.scale, frame['h'] / atlas.scale

    def put(self, ref, cx, cy, w=None, h=None, turn=0, alpha=1.0, fill=None, rise=None, radial=None, scale=1.0):
        """A frame centred on (cx, cy); given a size it is sliced. `fill` shows the left part, `rise` the
        lower part, `radial` a clockwise sweep from twelve o'clock."""
        atlas, frame = self._frame(ref)
        nw, nh = frame['w'] / atlas.scale, frame['h'] / atlas.scale
        w, h = (w or nw) * scale, (h or nh) * scale
        x, y = cx - w / 2, cy - h / 2
        art = (self._sliced(atlas, frame, x, y, w, h) if (w, h) != (nw, nh) and 'border' in frame
               else self._patch(atlas, frame, (0, 0, frame['w'], frame['h']), (x, y, w, h)))
        if fill is not None or rise is not None or radial is not None:
            clip = self._id()
            if fill is not None:
                shape = f'<rect x="{x:.2f}" y="{y:.2f}" width="{w * fill:.2f}" height="{h:.2f}"/>'
            elif rise is not None:
                shape = f'<rect x="{x:.2f}" y="{y + h * (1 - rise):.2f}" width="{w:.2f}" height="{h * rise:.2f}"/>'
            else:
                shape = f'<path d="{_wedge(cx, cy, max(w, h), radial)}"/>'
            art = f'<clipPath id="{clip}">{shape}</clipPath><g clip-path="url(#{clip})">{art}</g>'
        self.body.append(f'<g opacity="{alpha:g}" transform="rotate({turn:g} {cx:.2f} {cy:.2f})">{art}</g>')

    def label(self, words, cx, cy, size, colour='#FFFFFF', anchor='middle', turn=0, outline=True):
        base = cy + size * 0.35
        style = (f'font-family="Quicksand" font-weight="700" font-size="{size:g}" text-anchor="{anchor}" '
                 f'letter-spacing="{size * 0.03:.2f}"')
        line = '<text x="{x:.1f}" y="{y:.1f}" {s} fill="{f}" {o}>{t}</text>'
        ink = f'stroke="{INK}" stroke-width="{size * OUTLINE_EM * 2:.2f}" stroke-linejoin="round"'
        parts = ''
        if outline:
            parts += line.format(x=cx, y=base + size * SHADOW_EM, s=style, f=INK, o=ink, t=words)
            parts += line.format(x=cx, y=base, s=style, f=INK, o=ink, t=words)
        parts += line.format(x=cx, y=base, s=style, f=colour, o='', t=words)
        self.body.append(f'<g transform="rotate({turn:g} {cx:.1f} {cy:.1f})">{parts}</g>')

    def raw(self, svg):
        self.body.append(svg)


def _wedge(cx, cy, reach, amount):
    end = amount * 2 * pi
    points = [(cx, cy)] + [(cx + reach * sin(a), cy - reach * cos(a))
                           for a in [end * k / 48 for k in range(49)]]
    return 'M' + 'L'.join(f'{x:.2f} {y:.2f}' for x, y in points) + 'Z'


# The screens. Each draws on a canvas laid over the game picture.

def loading(c):
    c.put('Loading/LoadingBackdrop', W / 2, H / 2)
    c.put('Menu/Logo', W / 2, 250)
    c.put('Loading/LoadingBarTrough', W / 2, 836)
    c.put('Loading/LoadingBarFill', W / 2, 836, fill=0.42)
    c.label('LOADING...', W / 2, 886, 24)
    c.put('Loading/LoadingSpinnerOuter', W / 2, 730)
    c.put('Loading/LoadingSpinnerInner', W / 2, 730, turn=40)


def wallet(c, x, width, icon, amount, plus=True, y=43):
    c.put('Common/Pill', x + width / 2, y, width, 42)
    c.put(icon, x + 6, y, scale=0.82)
    c.label(amount, x + width / 2 + 6, y, 25)
    if plus:
        c.put('Menu/ButtonPlus', x + width - 20, y + 1)


def hub(c):
    c.put('Menu/MenuFade', W / 2, 810, W, 300)
    wallet(c, 34, 176, 'Common/Coin', '12,480')
    wallet(c, 384, 138, 'Menu/IconGem', '36')
    c.put('Menu/Logo', W / 2 + 2, 190)
    c.put('Menu/ButtonVideoGem', 490, 300)
    c.put('Menu/ButtonVideoCard', 490, 390)
    c.put('Menu/ButtonNews', 50, 300)
    c.put('Menu/EventGlow', 50, 392)
    c.put('Menu/ButtonEvent', 50, 392)
    c.put('Menu/EventToken3', 50, 388)
    c.put('Common/Pill', 50, 440, 84, 30)
    c.label('2 Days', 50, 440, 16)
    c.put('Menu/ClaimMarker', 80, 362)
    c.put('Menu/ButtonPlay', W / 2, 773)
    c.put('Menu/IconPlay', 190, 768, scale=1.1)
    c.label('PLAY', 304, 768, 58)
    tiles = (('Orange', 'IconShop', 'Shop'), ('Pink', 'IconRiders', 'Riders'),
             ('Blue', 'IconMissions', 'Missions'), ('Violet', 'IconSettings', 'Settings'))
    for n, (colour, icon, words) in enumerate(tiles):
        x = 78 + n * 128
        c.put(f'Menu/ButtonTile{colour}', x, 889)
        c.put(f'Menu/{icon}', x, 871)
        c.label(words, x, 916, 20)
    c.put('Menu/NotificationBadge', 384, 842)
    c.label('2', 384, 842, 18)


def score_bar(c, right, cy, words, height):
    width = 22 * len(words) + 40
    cap = c.size('Hud/ScoreBarLeft')[0] * height / 52
    c.put('Hud/ScoreBarRight', right - cap / 2, cy, scale=height / 52)
    c.put('Hud/ScoreBarCenter', right - cap - (width - 2 * cap) / 2, cy, width - 2 * cap, height)
    c.put('Hud/ScoreBarLeft', right - width + cap / 2, cy, scale=height / 52)
    return right - width


def hud(c):
    c.put('Hud/ButtonPause', 48, 54)
    left = score_bar(c, 522, 50, '128,450', 52)
    c.label('128,450', 506, 50, 35, anchor='end')
    c.put('Hud/MultiplierBadge', left - 6, 48, turn=-7)
    c.label('x4', left - 6, 45, 29, turn=-7)
    score_bar(c, 522, 107, '312', 42)
    c.label('312', 474, 107, 28, '#FFE94A', anchor='end')
    c.put('Common/Coin', 503, 107, scale=0.95)
    c.put('Common/Pill', 468, 154, 108, 38)
    c.put('Hud/EventToken1', 432, 154, scale=0.9)
    c.label('7', 480, 154, 24)
    for n, (icon, amount) in enumerate((('IconMagnet', 0.7), ('IconDoubleJump', 0.35))):
        y = 904 - n * 80
        c.put('Hud/PowerupBarTrough', 126, y)
        c.put('Hud/PowerupBarFill', 126, y, fill=amount)
        c.put('Hud/PowerupSlot', 54, y)
        c.put(f'Hud/{icon}', 54, y, scale=0.9)
    c.put('Hud/PowerupSlot', 54, 744)
    c.put('Hud/PowerupRingTrack', 54, 744)
    c.put('Hud/PowerupRing', 54, 744, radial=0.62)
    c.put('Hud/IconHelmet', 54, 744, scale=0.85)
    c.put('Hud/CountBubble', 80, 720)
    c.label('3', 80, 720, 18)
    c.put('Hud/GliderMeterTrough', 505, 650)
    c.put('Hud/GliderMeterFill', 505, 650, rise=0.6)
    c.put('Hud/GliderMarker', 505, 586)
    c.put('Hud/IconGlider', 505, 780)
    c.put('Hud/NotificationPanel', W / 2, 236, 340, 84)
    c.put('Hud/IconNotice', 140, 236)
    c.label('Mission Complete!', 288, 222, 22, INK, outline=False)
    c.label('Collect 50 coins', 288, 250, 16, '#5A4D96', outline=False)


def run_start(c):
    c.put('Hud/HintPanel', W / 2, 356, 300, 60)
    c.label('Swipe Left!', W / 2, 356, 30)
    c.put('Hud/HintArrowLeft', 160, 470)
    c.put('Hud/HintHand', 236, 500, turn=-10)
    c.put('Hud/HintTap', 420, 470, scale=0.7)
    c.put('Hud/HintTilt', 420, 600, scale=0.7)
    for n, (icon, count) in enumerate((('IconSuperBoost', '2'), ('IconDeathRocket', '1'))):
        x = 70 + n * 100
        c.put('Hud/ButtonConsumable', x, 880)
        c.put(f'Hud/{icon}', x, 876)
        c.put('Hud/CountBubble', x + 30, 850)
        c.label(count, x + 30, 850, 18)
    c.put('Hud/CountdownBurst', W / 2, 200, turn=8)
    c.label('RESUMING IN', W / 2, 110, 24)
    c.label('3', W / 2, 200, 120)


def dialog(c, top, height, title, ribbon='RibbonViolet', width=460):
    c.put('Popups/ShadowBackground', W / 2, H / 2, W, H)
    c.put('Popups/PanelPopup', W / 2, top + height / 2, width, height)
    c.put(f'Popups/{ribbon}', W / 2, top + 4, 330, 76)
    c.label(title, W / 2, top, 34)


def mission_rows(c, top, skip=True, done=None):
    texts = (('Collect 500 coins', '312 / 500', 2), ('Jump 30 times', '30 / 30', 1), ('Grind for 200 m', '45 / 200', 3))
    for n, (words, progress, level) in enumerate(texts):
        y = top + n * 92
        c.put('Missions/MissionRow', W / 2, y, 440, 86)
        c.label(words, 60, y - 14, 20, INK, anchor='start', outline=False)
        c.label(progress, 60, y + 16, 17, '#6D62A8', anchor='start', outline=False)
        c.put(f'Missions/MissionLevel{level}', 278, y + 16, scale=0.8)
        if n == done:
            c.put('Missions/CompleteStamp', 414, y)
        elif skip:
            c.put('Missions/ButtonSkip', 412, y, 112, 60)
            c.label('SKIP', 412, y - 2, 22)


def pause(c):
    dialog(c, 120, 760, 'PAUSED')
    c.put('Popups/ButtonSettings', 460, 118)
    c.put('Popups/PanelInset', W / 2, 250, 400, 120)
    c.label('WORD OF THE DAY', W / 2, 212, 18, '#6D62A8', outline=False)
    c.label('SKATER', W / 2, 254, 40, '#C9BEF0')
    c.label('SKA', W / 2 - 33, 254, 40)
    c.put('Popups/IconClock', 110, 292, scale=0.6)
    c.label('07:05:09', 128, 292, 16, INK, anchor='start', outline=False)
    c.put('Common/Coin', 352, 292, scale=0.55)
    c.label('WIN 500', 368, 292, 16, INK, anchor='start', outline=False)
    mission_rows(c, 370)
    for x, name in ((110, 'SoundOn'), (200, 'MusicOff')):
        c.put(f'Popups/Button{name}', x, 660, scale=0.85)
    c.put('Popups/ButtonHome', 90, 790)
    c.put('Common/ButtonGreen', W / 2, 790, 220, 88)
    c.label('RESUME', W / 2, 785, 32)
    c.put('Popups/ButtonShop', 450, 790)


def revive(c):
    dialog(c, 220, 560, 'SAVE ME!', 'RibbonPink', 420)
    c.put('Popups/ReviveRingTrack', W / 2, 380)
    c.put('Popups/ReviveRing', W / 2, 380, radial=0.66)
    c.put('Popups/IconHeart', W / 2, 380)
    c.put('Popups/ButtonViolet', W / 2, 530, 300, 88)
    c.put('Popups/IconGem', 180, 526, scale=0.9)
    c.label('2', 290, 526, 36)
    c.put('Popups/ButtonTeal', W / 2, 630, 300, 88)
    c.put('Popups/IconVideo', 180, 626)
    c.label('FREE', 290, 626, 32)
    c.put('Popups/ReviveBarTrough', W / 2, 714)
    c.put('Popups/ReviveBarFill', W / 2, 714, fill=0.55)
    c.label('Tap to skip', W / 2, 750, 18, '#6D62A8', outline=False)
    c.put('Common/Pill', W / 2, 820, 150, 44)
    c.put('Popups/IconGem', W / 2 - 56, 820, scale=0.8)
    c.label('14', W / 2 + 10, 820, 26)


def not_enough_gems(c):
    dialog(c, 200, 600, 'NEED GEMS', 'RibbonGold', 440)
    c.put('Popups/ButtonClose', 470, 200)
    c.label('You Need 3 More Gems', W / 2, 280, 24, INK, outline=False)
    for n, (pack, amount, price) in enumerate((('GemPackSmall', '10', '0.99'), ('GemPackMedium', '60', '4.99'),
                                                ('GemPackLarge', '150', '9.99'))):
        y = 370 + n * 130
        c.put('Popups/PanelCard', W / 2, y, 380, 112)
        c.put(f'Popups/{pack}', 140, y, scale=1.1)
        c.label(amount, 220, y, 30, '#FFFFFF', anchor='start')
        c.put('Common/ButtonGreen', 384, y, 140, 72)
        c.label(price, 384, y - 3, 24)


def message_box(c, advert):
    dialog(c, 330, 300, 'WATCH A VIDEO' if advert else 'REWARD', 'RibbonViolet', 440)
    c.label('Watch a video for 1000 coins?' if advert else 'You earned 1 Gem(s)!', W / 2, 420, 22, INK, outline=False)
    if advert:
        c.put('Popups/AdvertTag', W / 2, 470, 150, 36)
        c.label('Advert', W / 2 + 18, 470, 18)
        c.put('Common/ButtonGreen', 170, 556, 160, 80)
        c.label('YES', 170, 551, 30)
        c.put('Popups/ButtonRed', 370, 556, 160, 80)
        c.label('NO', 370, 551, 30)
    else:
        c.put('Popups/ButtonBlue', W / 2, 540, 180, 80)
        c.label('OK', W / 2, 535, 30)


def totals(c, y):
    c.put('Common/Pill', 150, y, 190, 44)
    c.put('Common/Coin', 70, y, scale=0.85)
    c.label('12,792', 158, y, 24)
    c.put('Common/Pill', 400, y, 150, 44)
    c.put('Results/IconGem', 340, y, scale=0.8)
    c.label('36', 408, y, 24)


def death(c):
    c.put('Popups/ShadowBackground', W / 2, H / 2, W, H)
    c.put('Popups/PaintSplatTop', W / 2, 85, W, 170)
    c.put('Popups/PaintSplatBottom', W / 2, H - 85, W, 170)
    totals(c, 40)
    c.put('Results/Stage', 110, 330, 200, 70)
    c.put('Results/TallyPanel', 340, 200, 300, 230)
    c.put('Results/BestBanner', 340, 92, 280, 66)
    c.label('BEST 264,910', 340, 86, 24)
    rows = (('IconScore', '128,450'), ('IconDistance', '2,304m'), ('Common/Coin', '312'))
    for n, (icon, value) in enumerate(rows):
        y = 160 + n * 58
        c.put('Results/TallyRow', 340, y, 260, 50)
        c.put(icon if '/' in icon else f'Results/{icon}', 236, y, scale=0.75)
        c.label(value, 460, y, 26, anchor='end')
    mission_rows(c, 420)
    for x, icon, words in ((150, 'IconCoinStack', '+1000'), (390, 'IconGem', '+1')):
        c.put('Results/ButtonVideo', x, 700, 220, 80)
        c.put(f'Results/{icon}', x - 66, 694, scale=0.8)
        c.label(words, x + 10, 694, 26)
        c.put('Results/IconVideo', x + 78, 694, scale=0.7)
    c.put('Results/ButtonHome', 80, 850)
    c.put('Results/ButtonPlay', W / 2, 850, 260, 100)
    c.put('Results/IconPlay', 196, 846)
    c.label('PLAY', 290, 846, 44)
    c.put('Results/ButtonRiders', 460, 850)


def high_score(c):
    c.put('Popups/ShadowBackground', W / 2, H / 2, W, H)
    c.put('Results/HighScoreBurst', W / 2, 380, turn=6)
    c.put('Results/Trophy', W / 2, 390)
    c.put('Results/Crown', W / 2, 270, turn=-8)
    c.put('Results/NewHighScoreRibbon', W / 2, 560)
    c.label('NEW HIGH SCORE!', W / 2, 552, 30)
    c.label('264,910', W / 2, 650, 64, '#FFE94A')
    for n, (x, y, turn) in enumerate(((120, 200, 20), (420, 240, -30), (90, 470, 60), (450, 500, 10), (200, 700, 40),
                                      (360, 120, 0), (480, 380, 80), (60, 330, 15))):
        c.put(f'Results/Confetti{n % 4 + 1}', x, y, turn=turn)
    c.label('Tap to continue', W / 2, 860, 24)


def missions_complete(c):
    c.put('Popups/ShadowBackground', W / 2, H / 2, W, H)
    totals(c, 40)
    c.put('Popups/PanelPopup', W / 2, 470, 480, 640)
    c.put('Popups/RibbonGold', W / 2, 154, 340, 76)
    c.label('MISSIONS', W / 2, 150, 34)
    mission_rows(c, 250, done=1)
    c.put('Popups/PanelInset', W / 2, 630, 440, 190)
    c.put('Missions/RankBadge03', 110, 620)
    c.label('3', 110, 626, 34)
    c.put('Missions/RankBadge04', 430, 620)
    c.label('4', 430, 626, 34)
    c.put('Missions/RankBarTrough', W / 2, 600, 220, 30)
    c.put('Missions/RankBarFill', W / 2 - 110 + 214 * 0.5 / 2 + 3, 600, 214 * 0.5, 22)
    c.label('2/4', W / 2, 600, 18)
    c.put('Missions/MultiplierStar', W / 2, 670, scale=0.8)
    c.label('x3', W / 2, 672, 22)
    c.label('+200', 350, 672, 20, '#FFE94A')
    c.put('Common/ButtonGreen', W / 2, 860, 240, 88)
    c.label('CONTINUE', W / 2, 855, 30)


def advert_banner(c):
    c.put('Hud/ButtonPause', 48, 54)
    c.put('Adverts/AdBanner', W / 2, H - 46, W - 8, 84)
    c.label('Skate the storm!', W / 2 + 10, H - 46, 24)
    c.put('Adverts/AdMark', 110, H - 96)
    c.label('AD', 110, H - 96, 15)
    c.label('Advertisement', W - 12, H - 100, 14, anchor='end')


def advert_interstitial(c):
    c.put('Popups/ShadowBackground', W / 2, H / 2, W, H)
    c.put('Adverts/AdInterstitial', W / 2, 480)
    c.put('Adverts/AdMark', 90, 190)
    c.label('AD', 90, 190, 15)
    c.put('Adverts/AdClose', 460, 190)
    c.label('Ride the curb!', W / 2, 610, 36)
    c.put('Common/ButtonGreen', W / 2, 700, 240, 88)
    c.label('PLAY NOW', W / 2, 695, 30)


def advert_rewarded(c):
    c.put('Adverts/AdVideoFrame', W / 2, H / 2, W, H)
    c.put('Adverts/AdPlayGlyph', W / 2, 430)
    c.put('Adverts/AdMark', 44, 40)
    c.label('AD', 44, 40, 15)
    c.put('Adverts/AdCountdownRingTrack', 480, 60, scale=0.8)
    c.put('Adverts/AdCountdownRing', 480, 60, radial=0.6, scale=0.8)
    c.label('3', 480, 60, 28)
    c.label('Reward in 3...', W / 2, 640, 28)
    c.put('Adverts/AdClose', 480, 140, scale=0.8, alpha=0.5)


def consent(c):
    c.put('Popups/ShadowBackground', W / 2, H / 2, W, H)
    c.put('Adverts/ConsentPanel', W / 2, 480, 470, 720)
    c.put('Adverts/IconShield', W / 2, 190)
    c.label('Your privacy', W / 2, 262, 32, INK, outline=False)
    for n, words in enumerate(('We and our partners use data', 'to show adverts and improve', 'the game. You choose.')):
        c.label(words, W / 2, 310 + n * 28, 19, '#5A4D96', outline=False)
    for n, (words, on) in enumerate((('Personalised adverts', True), ('Measure adverts', True), ('Analytics', False))):
        y = 440 + n * 70
        c.put('Adverts/ConsentDivider', W / 2, y - 35, 400, 6)
        c.label(words, 80, y, 21, INK, anchor='start', outline=False)
        c.put('Adverts/Toggle' + ('On' if on else 'Off'), 430, y)
    c.put('Common/ButtonGreen', W / 2, 700, 380, 88)
    c.label('ACCEPT ALL', W / 2, 695, 30)
    c.put('Popups/ButtonSilver', W / 2, 790, 380, 80)
    c.label('SAVE CHOICES', W / 2, 785, 26, '#5A4D96', outline=False)


SCREENS = {
    'loading': loading, 'hub': hub, 'hud': hud, 'run_start': run_start, 'pause': pause, 'revive': revive,
    'not_enough_gems': not_enough_gems, 'message_yes_no': lambda c: message_box(c, True),
    'message_ok': lambda c: message_box(c, False), 'death': death, 'high_score': high_score,
    'missions_complete': missions_complete, 'advert_banner': advert_banner,
    'advert_interstitial': advert_interstitial, 'advert_rewarded': advert_rewarded, 'consent': consent,
}


def background(path):
    """The game picture to draw over: the one given, or a fresh frame from the driver when it is built."""
    if os.path.exists(path):
        return path
    driver = os.path.join(ROOT, 'build', 'curbstorm-drive')
    if os.path.exists(driver):
        subprocess.run([driver], input=f'shot {path}\n', text=True, check=True, capture_output=True)
        return path
    raise SystemExit(f'no picture of the game at {path}; make one with the driver')


def render(svg, name):
    source, picture = os.path.join(OUT, name + '.svg'), os.path.join(OUT, name + '.png')
    with open(source, 'w', encoding='utf-8') as f:
        f.write(svg)
    subprocess.run(['rsvg-convert', '-o', picture, source], check=True)
    return picture


def main():
    args = sys.argv[1:]
    game = args.pop(0) if args and args[0].endswith('.png') else os.path.join(OUT, 'game.png')
    names = args or list(SCREENS)
    os.makedirs(OUT, exist_ok=True)
    game = background(game)
    shutil.copyfile(game, os.path.join(OUT, 'preview_game.png'))
    atlases = {n: Atlas(n) for n in ('Common', 'Loading', 'Menu', 'Hud', 'Popups', 'Missions', 'Results', 'Adverts')}
    for name in names:
        canvas = Canvas(atlases)
        SCREENS[name](canvas)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">'
               f'<image href="preview_game.png" width="{W}" height="{H}"/>{"".join(canvas.body)}</svg>')
        print('PREVIEW', render(svg, f'screen_{name}'))
    cells = ''.join(f'<image href="screen_{n}.png" x="{(k % COLUMNS) * W / 2}" y="{(k // COLUMNS) * H / 2}" '
                    f'width="{W / 2}" height="{H / 2}"/>' for k, n in enumerate(names))
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    print('PREVIEW', render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * W / 2:g}" '
                            f'height="{rows * H / 2:g}">{cells}</svg>', 'screens'))


main()
