"""Characters/Skate Characters/Bomber Girl, "Josie": a girl with a sharp chin and a knowing smirk,
violet eyes under heavy lids, a dark bob with flying goggles pushed up; an olive bomber jacket worn
open over a white tee, a fur collar, orange ribbing, dark leggings and high-tops."""
from kit.outline import circle, star

from . import character
from .character import Character
from .clothes import Arms, Collar, Legs, Print, Top, open_front
from .face import Brows, Cheeks, Eyes, Smile
from .hair import Bob, Shell
from .hats import Goggles
from .head import Skull
from .shoes import Trainers
from models.rider.skeleton import Build

HAIR, HAIR_LIGHT = '3A1E12', '6A3A22'
JACKET, RIB = '6A8A3A', 'FF7A14'
PATCH = (Print(circle(0.075, 14), 'FFD83A', (0, 0.02)), Print(star(0.06, 0, 0.02), 'F5302E'))

JOSIE = Character(
    build=Build(legs=1.0, torso=1.0, width=1.02, depth=1.08),
    skull=Skull(radii=(0.222, 0.196, 0.2), jaw=-0.15, skin='F6B48C'),
    face=(Eyes(iris=('5A2E8A', 'B08AF0'), lashes=2, lid=0.14), Brows(HAIR, tilt=-0.25, arch=1.2),
          Smile(curve=1.2, lean=-0.6, lip='C81E4A'), Cheeks()),
    head=(Shell(HAIR, HAIR_LIGHT), Bob(HAIR, HAIR_LIGHT), Goggles('B9744A')),
    body=(Top(JACKET, hem=RIB, bulk=1.06, pattern=open_front('FFFDF6'), prints=PATCH),
          Collar('D9B48A', thick=1.2, fluff=True), Arms(JACKET, cuff=RIB, puff=1.15),
          Legs('2A1B52', socks='2A1B52'), Trainers('2A1B52', toe='white', high=0.6)),
)


def build():
    character.build(JOSIE)
