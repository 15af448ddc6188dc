"""Characters/Skate Characters/Austin: a tall, easy-going cowboy kid, a long face with freckles and a
huge grin, curls out from under a wide brown hat; a blue checked shirt, a red neckerchief, jeans and
stitched boots."""
from kit.outline import star

from . import character
from .character import Character
from .clothes import Arms, Legs, Neckerchief, Print, Top, checks
from .face import Brows, Cheeks, Eyes, Grin
from .hair import Curls, Shell
from .hats import CowboyHat
from .head import Skull
from .shoes import Boots
from models.rider.skeleton import Build

HAIR, HAIR_LIGHT = 'A0521E', 'D0803A'
SHIRT, CHECK = '3A7BFF', '1F4AB8'

AUSTIN = Character(
    build=Build(legs=1.14, torso=1.02, width=0.96, arms=1.05),
    skull=Skull(radii=(0.216, 0.2, 0.198), chin=1.08, skin='F7B98A'),
    face=(Eyes(iris=('6A4A1A', 'C8A050')), Brows('8A4A1A', thick=1.1, arch=1.4, tilt=0.15),
          Grin(width=1.25, open=0.9), Cheeks(freckles='C07A4A')),
    head=(Shell(HAIR, HAIR_LIGHT), Curls(HAIR, HAIR_LIGHT), CowboyHat('9A5A32', '2A1B52')),
    body=(Top(SHIRT, pattern=checks(CHECK), prints=(Print(star(0.05), 'FFD83A', (0, 0.1)),)),
          Neckerchief('F5302E'), Arms(SHIRT, cuff=CHECK), Legs('33407F', cuff='6D8BD0', socks=None),
          Boots('9A5A32', 'FFD83A')),
)


def build():
    character.build(AUSTIN)
