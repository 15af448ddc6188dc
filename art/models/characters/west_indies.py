"""Characters/Skate Characters/West Indies, "Terri": a girl of an easy medium build, dark skin, two big
puffs of curls tied with yellow bands, lashes and an open laugh; a sunny yellow top with a flower on
the back, green-trimmed, teal cropped trousers and pink trainers."""
from kit.outline import circle, star

from . import character
from .character import Character
from .clothes import Arms, Collar, Legs, Print, Top
from .face import Brows, Cheeks, Eyes, Grin
from .hair import Puffs, Shell
from .hats import Band
from .head import Skull
from .shoes import Trainers
from models.rider.skeleton import Build

HAIR, HAIR_LIGHT = '2A140A', '5A3A28'
TOP, TRIM = 'FFD83A', '1E9A62'
FLOWER = (Print(star(0.08, 0, 0.02, 5, 0.55), 'FF3D7A', (0, 0.0)), Print(circle(0.026, 8, 0, 0.02), 'FFC61A'))

TERRI = Character(
    build=Build(legs=1.05, torso=0.98, shoulders=0.95, width=0.95),
    skull=Skull(radii=(0.218, 0.198, 0.2), jaw=0.1, skin='8D5434'),
    face=(Eyes(iris=('4A2A14', 'C08A4A'), tall=1.06, lashes=2), Brows(HAIR, thick=0.85, arch=1.4, tilt=0.3),
          Grin(width=1.05, lip='A8204E'), Cheeks('E06A78')),
    head=(Shell(HAIR, HAIR_LIGHT, tight=0.3), Puffs(HAIR, HAIR_LIGHT),
          Band('FFD83A', (-0.17, 0.085, -0.05), 0.07), Band('FFD83A', (0.17, 0.085, -0.05), 0.07)),
    body=(Top(TOP, hem=TRIM, bulk=0.97, prints=FLOWER), Collar(TRIM, thick=0.6),
          Arms(TOP, length='short', cuff=TRIM), Legs('12BFB8', length='cropped', cuff=TOP, socks='FFFDF6'),
          Trainers('FF3D7A', toe='white')),
)


def build():
    character.build(TERRI)
