"""Gliders/Handglider_Sasha: violet fading to pink in stripes, with glittering four-pointed sparkles."""
from .glider import Glider
from .prints import scatter, sparkle

GLIDER = Glider('Handglider_Sasha', fan=('7A52E0', 'A25CE8', 'FF5FD2', 'FF9DEB'), edge='3A2A78',
                prints=tuple(scatter(sparkle, 9, 'FFFDF6', 11, size=(0.06, 0.12))))
build = GLIDER.build
