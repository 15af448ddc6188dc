"""Where things live in the repository (found from this file, never from the machine)."""
import os

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(ART)
RESOURCES = os.path.join(ROOT, 'Assets', 'Resources')
OUT = os.path.join(ART, 'out')        # previews and scratch; ignored by git
SCREEN_FONT = os.path.join(RESOURCES, 'Fonts', 'Quicksand-Bold.ttf')


def resource(name, extension):
    return os.path.join(RESOURCES, name + extension)
