"""Characters/Skate Characters/Leon: a round little boy in a lion hoodie, the hood's mane framing a
chubby face with amber eyes, a broad nose and a roar of a grin; a tail out of the back, a paw on it,
brown cropped trousers and orange trainers."""
from . import character
from .character import Character
from .clothes import Arms, Legs, Print, Top
from .extras import PawPrint, Tail
from .face import Brows, Cheeks, Eyes, Grin
from .hair import Shell
from .hats import LionHood
from .head import Nose, Skull
from .shoes import Trainers
from models.rider.skeleton import Build

GOLD, TRIM, MANE, MANE_LIGHT = 'FFB81A', 'F08A00', 'C8641A', 'F0A040'

LEON = Character(
    build=Build(legs=0.9, torso=0.95, shoulders=1.06, width=1.14, depth=1.14, arms=0.95),
    skull=Skull(radii=(0.228, 0.19, 0.2), jaw=0.3, skin='D9925E'),
    face=(Eyes(iris=('7A4A10', 'FFC61A'), size=1.1, tall=1.08), Brows('6A300A', thick=1.1, tilt=0.35),
          Grin(width=1.2, open=1.1), Cheeks('FF8A73')),
    nose=Nose(size=1.35, length=0.75, shade=0.85),
    head=(Shell('5A2A0A', cover=0.2), LionHood(GOLD, MANE, MANE_LIGHT)),
    body=(Top(GOLD, hem=TRIM, belly=0.14, prints=tuple(Print(o, 'C8641A', (0, 0.02)) for o in PawPrint(1.2).outlines())),
          Arms(GOLD, cuff=TRIM), Legs('8A4A1A', length='cropped', cuff='6A3410', socks='FFFDF6', bulk=1.1),
          Trainers('F08A00', toe='white'), Tail(GOLD, MANE, MANE_LIGHT)),
)


def build():
    character.build(LEON)
