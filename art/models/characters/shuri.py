"""Characters/Skate Characters/Shuri: the smallest, neat and bright; a round face with narrow smiling
eyes behind big pink glasses, two black buns and a fringe; an orange track suit with white stripes
down arms and legs, a moon on the back, white trainers."""
from kit.outline import circle

from . import character
from .character import Character
from .clothes import Arms, Collar, Legs, Print, Top, stripes
from .extras import Glasses
from .face import Brows, Cheeks, Eyes, Grin
from .hair import Buns, Fringe, Shell
from .head import Skull
from .shoes import Trainers
from models.rider.skeleton import Build

HAIR, HAIR_LIGHT = '1A1010', '4A3A5A'
SUIT = 'FF7A14'
MOON = (Print(circle(0.07, 14), 'FFFDF6', (0, 0.02)), Print(circle(0.06, 14), SUIT, (0.035, 0.04)))

SHURI = Character(
    build=Build(legs=0.86, torso=0.9, shoulders=0.9, width=0.88, depth=0.92, arms=0.95),
    skull=Skull(radii=(0.226, 0.2, 0.2), jaw=0.15, skin='F2C29A'),
    face=(Eyes(iris=('2A1A10', '8A5A3A'), tall=0.8, lashes=1), Glasses('FF3D7A'),
          Brows(HAIR, thick=0.8, tilt=0.25, arch=1.2, height=0.012), Grin(width=0.85, open=0.6), Cheeks('FF9DBB')),
    head=(Shell(HAIR, HAIR_LIGHT), Fringe(HAIR, HAIR_LIGHT), Buns(HAIR, HAIR_LIGHT)),
    body=(Top(SUIT, hem='FFFDF6', bulk=0.95, pattern=stripes('FFFDF6', 3, 10), prints=MOON),
          Collar('FFFDF6', thick=0.8), Arms(SUIT, cuff='FFFDF6', stripe='FFFDF6'),
          Legs(SUIT, stripe='FFFDF6', cuff='FFFDF6'), Trainers('FFFDF6', toe=SUIT, laces=SUIT)),
)


def build():
    character.build(SHURI)
