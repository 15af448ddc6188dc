"""Skateboards/HotDogWithFaceBoard, "Faced Hot Dog": the hot dog again, in ketchup, its sausage grinning up
at the rider from the nose, on mustard wheels."""
from .hot_dogs import hot_dog
from .prints import face

BOARD = hot_dog('HotDogWithFaceBoard', face(0.33, 0.17), sauce='F5302E', wheels='FFD21A')
build = BOARD.build
