"""Characters/Skate Characters/Surfer Dude, "Brodie": the starting rider. A boy of standard build in a
pink hoodie with a bolt on the back, a backwards cap over purple tufts, a wide open grin."""
from kit.outline import bolt
from kit.palette import rgba

from . import character
from .character import Character
from .clothes import Arms, Hood, Legs, Print, Top
from .face import Brows, Cheeks, Eyes, Grin
from .hair import Shell, Tufts
from .hats import BackwardsCap
from .shoes import Trainers

HAIR, HAIR_LIGHT = '4A2466', '6B35A0'
HOOD, TRIM = 'pink', 'C81E62'
PRINT = rgba('FFE23A', finish=0.7)

BRODIE = Character(
    face=(Eyes(), Brows(HAIR), Grin(), Cheeks()),
    head=(Shell(HAIR), Tufts(HAIR, HAIR_LIGHT), BackwardsCap('14CFC4')),
    body=(Top(HOOD, hem=TRIM, prints=(Print(bolt(0.085), PRINT),
                                      Print([(-0.09, -0.07), (0.09, -0.07), (0.06, 0.0), (-0.06, 0.0)], TRIM, (0, -0.01), back=False),
                                      Print(bolt(0.036, 0, 0.07), PRINT, back=False))),
          Hood(HOOD), Arms(HOOD, cuff=TRIM, stripe='white'), Legs('2F3A96'), Trainers('FFB81A')),
)


def build():
    character.build(BRODIE)
