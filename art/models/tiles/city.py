"""The city's roadside: rows of shops along a stretch of pavement, and the furniture in front of them."""
from dataclasses import replace

from models.street import props
from models.street.houses import House, house

FRONT = 4.5            # house fronts stand this far from the centre line, or 0.45 further back
STAGGER = 0.45

# Plans that rows draw from in turn; a row stretches them to fill its length exactly.
POOL = [House(6.5, 2, 'coral', 'teal', 'turret', 'CAFE'),
        House(6.0, 1, 'butter', 'pink', 'gable', picture='doughnut'),
        House(7.0, 3, 'sky', 'orange', 'mansard', picture='ice'),
        House(6.5, 2, 'lilac', 'orange', 'gable', 'TOYS'),
        House(7.0, 2, 'rose', 'violet', 'turret', 'DELI'),
        House(6.5, 1, 'mint', 'red', 'mansard', picture='record'),
        House(6.0, 2, 'sky', 'red', 'gable', 'SURF'),
        House(7.0, 3, 'coral', 'navy', 'turret', 'BAKERY'),
        House(6.5, 2, 'mint', 'pink', 'turret', 'PIZZA'),
        House(6.5, 1, 'butter', 'teal', 'mansard', picture='bolt'),
        House(7.0, 2, 'butter', 'blue', 'gable', 'BOOKS'),
        House(6.0, 2, 'lilac', 'gold', 'mansard', picture='star')]


def plans(length, start):
    """Plans from the pool, starting at `start`, widened or narrowed to add up to `length`."""
    chosen, total, k = [], 0.0, start
    while total < length - 3.5 or not chosen:
        chosen.append(POOL[k % len(POOL)])
        total += chosen[-1].width
        k += 1
    scale = length / total
    return [replace(p, width=p.width * scale) for p in chosen]


def row(m, side, plans, z0=0.0, y=0.14):
    """Houses side by side from z0, fronts to the road; the near end wall looks towards the camera."""
    z = z0
    for k, plan in enumerate(plans):
        front = FRONT + (STAGGER if k % 2 == 0 else 0.0)
        with m.at((side * front, y, z + plan.width / 2), ry=90 * side):
            house(m, plan, near=side)
        z += plan.width
    return z


def furniture(m, side, trees=(), lamps=(), planters=(), hydrants=()):
    """trees: (z, blossom); lamps: (z, banner colour); planters and hydrants: z."""
    for z, blossom in trees:
        props.planted_tree(m, side * 3.3, z, blossom)
    for z, banner in lamps:
        props.lamp(m, side * 2.95, z, side, banner)
    for z in planters:
        props.planter(m, side * 3.25, z)
    for z in hydrants:
        props.hydrant(m, side * 2.98, z)


BANNERS = ('violet', 'teal', 'pink', 'orange')


def furnish(m, side, z0, z1, start=0):
    """Trees, lamps and planters along a stretch, in a rhythm that shifts with `start`."""
    trees, lamps, planters, hydrants = [], [], [], []
    z, k = z0 + 3.0 + (start % 3), start
    while z < z1 - 2.0:
        kind = (k + (side > 0)) % 4
        if kind == 0:
            trees.append((z, k % 2 == 1))
        elif kind == 1:
            lamps.append((z, BANNERS[k % len(BANNERS)]))
        elif kind == 2:
            planters.append(z)
        else:
            hydrants.append(z)
        z, k = z + 5.5 + (k % 2) * 1.5, k + 1
    furniture(m, side, trees, lamps, planters, hydrants)


def stretch(m, z0=0.0, z1=40.0, start=0, sides=(1, -1)):
    """Shops and furniture along both pavements from z0 to z1."""
    for side in sides:
        row(m, side, plans(z1 - z0, start + (0 if side > 0 else 5)), z0)
        furnish(m, side, z0, z1, start)
