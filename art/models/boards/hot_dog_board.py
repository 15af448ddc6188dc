"""Skateboards/HotDogBoard, "Hot Dog": a bun with its sausage and mustard, on ketchup-red wheels."""
from .hot_dogs import hot_dog

BOARD = hot_dog('HotDogBoard')
build = BOARD.build
