"""Characters/Skate Characters/Roboy, "Bubbles": a squat, boxy little robot in polished steel with
violet joints; a screen face of glowing eyes and smile behind a dark visor, bolts for ears, an
antenna blowing glowing bubbles, a vented back with a bolt and feet lit round the soles."""
from kit.outline import bolt, rounded_rect
from kit.palette import gloss, glow

from . import character
from .character import Character
from .clothes import Arms, Legs, Print, Top, stripes
from .extras import Visor
from .face import ScreenEyes, ScreenMouth
from .hats import Antenna
from .head import Ears, Nose, Skull
from .shoes import RobotFeet
from models.rider.skeleton import Build

STEEL, DARK_STEEL, JOINT, LIGHT = 'D5DFF2', 'A9B6D6', '7A52E0', '6FF4FF'
VENTS = tuple(Print(rounded_rect(0.12, 0.018, 0.008, 1, 0, y), gloss('5A64A0')) for y in (0.08, 0.05, 0.02))

BUBBLES = Character(
    build=Build(legs=0.84, torso=0.9, shoulders=1.15, width=1.18, depth=1.05, arms=0.95),
    skull=Skull(radii=(0.224, 0.2, 0.2), jaw=0.45, skin=STEEL),
    face=(Visor(), ScreenEyes(LIGHT), ScreenMouth(LIGHT)),
    ears=Ears(size=0.9), nose=Nose(size=0),
    head=(Antenna(JOINT, LIGHT),),
    body=(Top(gloss(STEEL), hem=JOINT, bulk=1.04, pattern=stripes(gloss(DARK_STEEL), 3, 4, 10, 11),
              prints=VENTS + (Print(bolt(0.05, 0, -0.07), glow('FFD83A')),
                              Print(rounded_rect(0.11, 0.08, 0.02, 2, 0, 0.02), glow(LIGHT, 0.7), back=False))),
          Arms(gloss(DARK_STEEL), cuff=JOINT, stripe=JOINT, gloves=gloss(JOINT)),
          Legs(gloss(DARK_STEEL), cuff=JOINT, socks=JOINT, stripe=JOINT), RobotFeet(JOINT, glow(LIGHT))),
)


def build():
    character.build(BUBBLES)
