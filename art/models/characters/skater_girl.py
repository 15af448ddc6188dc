"""Characters/Skate Characters/Skater Girl, "Lucy": slight and quick, big blue eyes with lashes and
freckles, a golden ponytail swinging from under a violet beanie; a teal tee with a heart on the back,
a pleated skirt over shorts, knee pads and violet trainers."""
from kit.outline import circle

from . import character
from .character import Character
from .clothes import Arms, Collar, Legs, Pads, Print, Skirt, Top
from .face import Brows, Cheeks, Eyes, Grin
from .hair import Ponytail, Shell
from .hats import Beanie
from .head import Skull
from .shoes import Trainers
from models.rider.skeleton import Build

HAIR, HAIR_LIGHT = 'E89A2A', 'FFD36B'
TEE = '14CFC4'
HEART = [(0.0, -0.07), (0.065, 0.0), (0.07, 0.04), (0.045, 0.065), (0.015, 0.055), (0.0, 0.035),
         (-0.015, 0.055), (-0.045, 0.065), (-0.07, 0.04), (-0.065, 0.0)]

LUCY = Character(
    build=Build(legs=0.96, torso=0.95, shoulders=0.92, width=0.9, depth=0.95),
    skull=Skull(radii=(0.225, 0.195, 0.2), skin='FFD0AE'),
    face=(Eyes(iris=('2A6AD8', '8FD0FF'), size=1.06, lashes=3), Brows('C87A2A', thick=0.8, arch=1.3, tilt=0.4),
          Grin(width=0.9, open=0.75), Cheeks('FF8FA0', freckles='E0906A')),
    head=(Shell(HAIR, HAIR_LIGHT), Ponytail(HAIR, HAIR_LIGHT), Beanie('7A52E0', 'FF3D7A')),
    body=(Top(TEE, hem='FFFDF6', bulk=0.94, prints=(Print(HEART, 'F5302E', (0, 0.02)),
                                                    Print(circle(0.02, 8), 'FFFDF6', (0.03, 0.04)))),
          Collar('FFFDF6', thick=0.6), Arms(TEE, length='short', cuff='FFFDF6'),
          Legs('2A1B52', length='shorts', socks='FFFDF6'), Skirt('7A52E0', '5A38C0'), Pads('FF3D7A'),
          Trainers('7A52E0', toe='white')),
)


def build():
    character.build(LUCY)
