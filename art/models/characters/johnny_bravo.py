"""Characters/Skate Characters/Johnny Bravo, "Josh": a would-be hero. Taller than most, broad in the
shoulder with a square jaw; red spikes over shaggy locks at the back, freckles, a gap-toothed grin and
fierce brows; a yellow tee, blue shorts and a red cape with a star that the chase camera follows."""
from kit.outline import star

from . import character
from .character import Character
from .clothes import Arms, Cape, Collar, Legs, Print, Top
from .face import Brows, Cheeks, Eyes, Grin
from .hair import Shell, Spikes, Tufts
from .head import Skull
from .shoes import Trainers
from models.rider.skeleton import Build

HAIR, HAIR_LIGHT = 'C2481E', 'F07A3A'
TEE, TRIM = 'FFC61A', 'F08A00'

JOSH = Character(
    build=Build(legs=1.1, torso=1.05, shoulders=1.14, arms=1.05),
    skull=Skull(radii=(0.214, 0.2, 0.196), jaw=0.35, chin=1.05, skin='FFC9A0'),
    face=(Eyes(iris=('2E7D32', '8BE36B'), tall=0.95), Brows(HAIR, thick=1.35, tilt=-0.45),
          Grin(width=1.1, gap=True), Cheeks(freckles='C86A3A')),
    head=(Shell(HAIR, HAIR_LIGHT), Tufts(HAIR, HAIR_LIGHT, front=0), Spikes(HAIR, HAIR_LIGHT)),
    body=(Top(TEE, hem=TRIM, prints=(Print(star(0.05), 'F5302E', (0, 0.02), back=False),)),
          Collar(TRIM, thick=0.7), Arms(TEE, length='short', cuff=TRIM), Legs('1F6BFF', length='shorts'),
          Trainers('F5302E', toe='white'), Cape('F5302E', 'B8182A', emblem=tuple(star(0.075)))),
)


def build():
    character.build(JOSH)
