"""Previews a track tile between its neighbours, from the run's camera along it and, for the start tile,
from the main menu's camera, with the back plane, clouds and the rider.

    blender -b --factory-startup --python-exit-code 1 -P art/preview/track.py -- NAME [NAME ...]

NAME is a tile's last part (Tile_Grass_Slope). Writes art/out/track_<name>_<view>.png.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


from preview import stage  # noqa: E402

LENGTH = 40.0
CHASE_HEIGHT, CHASE_BACK = 1.89, 3.6
BACK_PLANE = 130.0
CITY, PARK = 'Tile_Grass_Hills', 'Tile_Grass_Beach'
# tile: (the one before, the one after); the slope's follower stands 10 lower
NEIGHBOURS = {
    'Tile_Grass_Start': (None, CITY), 'Tile_Grass_Slope': (CITY, CITY), 'Tile_Grass_Ramp_Start': (CITY, 'Tile_Grass_Ramp'),
    'Tile_Grass_Ramp': ('Tile_Grass_Ramp_Start', CITY), 'Tile_Grass_Hills2Tunnel': (CITY, 'Tile_Grass_Tunnel'),
    'Tile_Grass_Tunnel': ('Tile_Grass_Hills2Tunnel', PARK), 'Tile_Grass_Hills2Sea': (CITY, 'Tile_Grass_Broke_Bridge'),
    'Tile_Grass_Sea2Hills': ('Tile_Grass_Broke_Bridge_Centre', CITY),
    'Tile_Grass_Underpass_HillsStart': (CITY, 'Tile_Grass_Underpass'),
    'Tile_Grass_Underpass': ('Tile_Grass_Underpass_HillsStart', 'Tile_Grass_Underpass_HillsEnd'),
    'Tile_Grass_Underpass_HillsEnd': ('Tile_Grass_Underpass', CITY),
    'Tile_Grass_Underpass_BeachStart': (PARK, 'Tile_Grass_Underpass'),
    'Tile_Grass_Underpass_BeachEnd': ('Tile_Grass_Underpass', PARK),
    'Tile_Grass_Hills2Beach': (CITY, PARK), 'Tile_Grass_Beach2Hills': (PARK, CITY), 'Tile_Grass_Beach': (PARK, PARK),
    'Tile_Grass_Beach2Sea': (PARK, 'Tile_Grass_Sea'), 'Tile_Grass_Sea': ('Tile_Grass_Beach2Sea', 'Tile_Grass_Sea2Beach'),
    'Tile_Grass_Sea2Beach': ('Tile_Grass_Sea', PARK),
}
BROKEN = ('Tile_Grass_Broke_Bridge', 'Tile_Grass_Broke_Bridge_Left', 'Tile_Grass_Broke_Bridge_Right',
          'Tile_Grass_Broke_Bridge_Centre')
BRIDGES = ('Tile_Grass_Bridge', 'Tile_Grass_Bridge_1Left', 'Tile_Grass_Bridge_1Middle', 'Tile_Grass_Bridge_1Right',
           'Tile_Grass_Bridge_2Lane')
MENU = ((2.229, 0.137, -6.187 + 19.995), -13.4781, 280.54, 45.0)
RIDER, BOARD = 'Characters/Skate Characters/Surfer Dude', 'Skateboards/GraffitiBoard'


def neighbours(name):
    if name in BROKEN:
        return 'Tile_Grass_Hills2Sea', 'Tile_Grass_Sea2Hills'
    if name in BRIDGES:
        return CITY, CITY
    return NEIGHBOURS.get(name, (CITY, CITY))


def road_height(name, z):
    """Height of the road at the tile's z, with the slope's drop."""
    if name == 'Tile_Grass_Slope':
        return -10.0 * min(max(z, 0.0), LENGTH) / LENGTH
    return 0.0


def lay(name):
    """The tile at z 0 and its neighbours; two more copies of the follower beyond."""
    before, after = neighbours(name)
    drop = -10.0 if name == 'Tile_Grass_Slope' else 0.0
    stage.load('Env/SkateTiles/' + name)
    if before:
        stage.move(stage.load('Env/SkateTiles/' + before), (0, 0, -LENGTH))
    follower = stage.load('Env/SkateTiles/' + after)
    stage.move(follower, (0, drop, LENGTH))
    stage.copy_to(follower, (0, 0, LENGTH))
    stage.copy_to(follower, (0, 0, 2 * LENGTH))


def clouds():
    random.seed(3)
    templates = [stage.load(f'Env/Cloud{k}', fog=False) for k in (1, 2, 3)]
    for cell in range(-1, 6):
        for place in range(6):
            if random.randint(0, 99) <= 25:
                x = (place % 3) * 17.5 - 17.5 + random.uniform(-2.5, 2.5)
                z = cell * LENGTH + 20 + (place // 3) * 17.5 - 17.5 + random.uniform(-2.5, 2.5)
                stage.copy_to(random.choice(templates), (x, 24 + random.uniform(0, 5), z))
    for template in templates:
        stage.move(template, (0, -500, 0))


def rider(z, y):
    objects = stage.load(RIDER) + stage.load(BOARD)
    for obj in objects:
        if obj.get('outline'):
            stage.add_outline(obj)
    stage.move(objects, (0, y, z))
    return objects


def views(name):
    """(label, rider z, camera height over the road)."""
    duck = 1.09 if name in BRIDGES else CHASE_HEIGHT
    return [('a', 4.0, CHASE_HEIGHT), ('b', 20.0, CHASE_HEIGHT), ('c', 33.0, duck), ('far', -30.0, CHASE_HEIGHT)]


def main():
    names = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else ['Tile_Grass_Start']
    for name in names:
        stage.empty_stage()
        lay(name)
        clouds()
        back = stage.load('Env/BackPlane', fog=False)
        figure = rider(0.0, 0.0)
        if name == 'Tile_Grass_Start':
            at, pitch, yaw, fov = MENU
            stage.move(figure, (0, 0, 14.2))
            stage.move(back, (0, 1.89, 14.2 + BACK_PLANE))
            stage.camera(at, pitch, yaw, fov)
            stage.render(f'track_{name}_menu.png')
            stage.move(figure, (0, 0, -14.2))
            stage.move(back, (0, -1.89, -14.2 - BACK_PLANE))
        for label, z, height in views(name):
            ground = road_height(name, z)
            stage.move(figure, (0, ground, z))
            camera_z = z - CHASE_BACK
            eye = (0.0, road_height(name, camera_z) + height, camera_z)
            stage.move(back, (eye[0], eye[1], eye[2] + BACK_PLANE))
            stage.camera(eye)
            stage.render(f'track_{name}_{label}.png')
            stage.move(back, (-eye[0], -eye[1], -eye[2] - BACK_PLANE))
            stage.move(figure, (0, -ground, -z))


if __name__ == '__main__':
    main()
