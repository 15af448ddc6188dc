"""Characters/Skate Characters/DangerDave, "Danger Dave": a stocky stunt kid, wide and deep in the
chest, a square jaw, a buzz cut, fierce low brows over narrowed eyes and a plaster on the cheek; a red
stunt suit striped in white with a star on the back, elbow pads and white boots. His
stunt helmet is the "OptionalItem", worn on the screens and taken off to ride."""
from kit.outline import star

from . import character
from .character import Character
from .clothes import Arms, Collar, Legs, Pads, Print, Top, stripes
from .extras import Plaster
from .face import Brows, Eyes, Grin
from .hair import Fringe, Shell
from .hats import StuntHelmet
from .head import Skull
from .shoes import Boots
from models.rider.skeleton import Build

HAIR, HAIR_LIGHT = '6A4A2A', '8A6A4A'
SUIT, STRIPE = 'F5302E', 'FFFDF6'

DAVE = Character(
    build=Build(legs=0.9, torso=0.98, shoulders=1.25, width=1.22, depth=1.15),
    skull=Skull(radii=(0.226, 0.19, 0.2), jaw=0.5, skin='E8A27A'),
    face=(Eyes(iris=('1F3A8F', '6FA8FF'), tall=0.82, lid=0.24), Brows('3A2A1A', thick=1.6, tilt=-0.7, length=1.05),
          Grin(width=1.1, open=0.7), Plaster()),
    head=(Shell(HAIR, tight=0.7), Fringe(HAIR, HAIR_LIGHT, sides=False), StuntHelmet(STRIPE, SUIT)),
    body=(Top(SUIT, hem=STRIPE, bulk=1.05, pattern=stripes(STRIPE, 0, 13, 6, 7),
              prints=(Print(star(0.09), 'FFD83A', (0, 0.02)),)),
          Collar(STRIPE), Arms(SUIT, cuff=STRIPE, stripe=STRIPE, puff=1.1),
          Legs(SUIT, stripe=STRIPE, bulk=1.1, socks=STRIPE), Pads('2A1B52', knees=False, elbows=True), Boots(STRIPE, SUIT)),
)


def build():
    character.build(DAVE)
