"""Characters/Skate Characters/Basketball Kid, "Deshaun": the tallest, long in the leg and arm and
narrow; a long face, short twists over a red headband, half-shut easy eyes and a sideways smile; a red
jersey with a ball on the back, long shorts, high socks and high-tops."""
from kit.outline import circle

from . import character
from .character import Character
from .clothes import Arms, Collar, Legs, Print, Top, Wristbands
from .face import Brows, Cheeks, Eyes, Smile
from .hair import Shell, Twists
from .hats import Headband
from .head import Ears, Nose, Skull
from .shoes import Trainers
from models.rider.skeleton import Build

HAIR, HAIR_LIGHT = '1E120C', '3A2418'
JERSEY, TRIM = 'F5302E', 'FFFDF6'
BALL = [circle(0.075, 14, 0, 0.0)]

DESHAUN = Character(
    build=Build(legs=1.28, torso=1.1, shoulders=1.04, width=0.9, arms=1.15),
    skull=Skull(radii=(0.205, 0.203, 0.195), jaw=-0.1, chin=1.12, skin='7A4428'),
    face=(Eyes(iris=('3B2314', 'A0703A'), size=0.95, lid=0.2), Brows(HAIR, thick=1.2, tilt=0.1),
          Smile(width=1.15, curve=1.2, lean=0.45), Cheeks('C05A50')),
    ears=Ears(size=1.1), nose=Nose(size=1.25, length=0.9),
    head=(Shell(HAIR, tight=0.6), Twists(HAIR, '4A3020'), Headband(JERSEY)),
    body=(Top(JERSEY, hem=TRIM, bulk=0.95,
              prints=(Print(BALL[0], 'FF7A14', (0, 0.03)), Print(circle(0.03, 10), TRIM, (0, 0.0), back=False))),
          Collar(TRIM, thick=0.6), Arms(JERSEY, length='none'), Wristbands(TRIM),
          Legs(JERSEY, length='cropped', cuff=TRIM, bulk=1.15), Trainers(TRIM, toe=JERSEY, laces=JERSEY, high=1.0)),
)


def build():
    character.build(DESHAUN)
