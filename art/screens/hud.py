"""UI/Hud: what lies over the street during a run: pause, score and coin counters, the multiplier,
event tokens, power-up timer slots, the two start-of-run consumables, the glider meter, the tutorial
hints, the drop-down notification and the backdrop of the 3-2-1 countdown.

    python3 -m screens.hud RESOURCES      (from art/)
"""
from . import atlas
from . import icons as i
from . import sprites as s
from .scenery import burst
from .svg import OUTLINE, circle, group

NAME = 'UI/Hud'
WIDTH = 2048
SLOT = 84                 # a power-up slot across, shadow included
HINT = 150                # a tutorial hint across
POWERUPS = {'IconMagnet': i.magnet, 'IconMultiplier': i.multiplier,
            'IconDoubleJump': i.double_jump, 'IconHelmet': i.helmet}
ARROWS = {'Up': 0, 'Right': 90, 'Down': 180, 'Left': 270}


def slot(name='PowerupSlot', size=SLOT):
    """The round holder of a power-up's icon: a white rim round a blue face."""
    c = size / 2
    r = c - s.SHADOW_PAD + 1
    body = ('<g filter="url(#shadow)">' + circle(c, c, r, '#fff', OUTLINE) + '</g>'
            + circle(c, c, r - 5, 'url(#blue)')
            + circle(c, c - (r - 5) * 0.45, (r - 5) * 0.55, '#fff', 0, 'opacity=".18"'))
    return s.Sprite(name, size, size, body)


def marker(name='GliderMarker', size=56):
    """What rides on the glider meter's fill: a bright spark in a glow."""
    c = size / 2
    return s.Sprite(name, size, size, circle(c, c, c - 6, '#FFE27A', 0, 'filter="url(#soft)" opacity=".9"')
                    + group(i.spark(1.6, '#FFFFFF'), c, c) + circle(c, c, 5, '#FFF7C0'))


def sheet():
    powerups = [s.icon(name, draw(), 56) for name, draw in POWERUPS.items()]
    tokens = [s.icon(f'EventToken{n}', i.token(n), 48) for n in i.TOKENS]
    arrows = [s.icon(f'HintArrow{way}', group(i.arrow(), 0, 0, 1, turn), HINT, lifted=True) for way, turn in ARROWS.items()]
    return powerups + tokens + arrows + s.pill_parts('ScoreBar', 52) + [
        s.button('ButtonPause', 'blue', 72, 74, radius=16, lip=6, icon=s.pause_icon()),
        s.button('ButtonPausePressed', 'blue', 72, 74, radius=16, lip=6, icon=s.pause_icon(), pressed=True),
        s.button('MultiplierBadge', 'pink', 84, 68, radius=15, lip=6),
        slot(),
        s.trough('PowerupBarTrough', 140, 30),
        s.bar('PowerupBarFill', 'green', 132, 22),
        s.ring('PowerupRing', 'gold', 96, 8),
        s.ring('PowerupRingTrack', 'gold', 96, 8, track=True),
        s.chip('CountBubble', 'red', 44, 32),
        s.button('ButtonConsumable', 'violet', 96, lip=7, shape='round'),
        s.icon('IconSuperBoost', i.super_boost(), 64),
        s.icon('IconDeathRocket', i.rocket(), 64),
        s.trough('GliderMeterTrough', 36, 220),
        s.bar('GliderMeterFill', 'gold', 28, 212, vertical=True),
        marker(),
        s.icon('IconGlider', i.glider(), 56),
        s.icon('HintHand', i.hand(), HINT, lifted=True),
        s.icon('HintTap', i.tap(), HINT, lifted=True),
        s.icon('HintTilt', i.tilt(), HINT, lifted=True),
        s.panel('HintPanel', 96, 22, face='url(#indigo)', rim='#7A64D0'),
        s.panel('NotificationPanel', 112, 24),
        s.icon('IconNotice', i.check(), 48),
        burst('CountdownBurst', 320, 14, '#FFD84A', '#FF9A3C'),
    ]


if __name__ == '__main__':
    atlas.main(NAME, sheet(), WIDTH)
