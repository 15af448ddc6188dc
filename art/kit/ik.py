"""Two-bone reach for posing limbs from targets (feet on a deck, hands in the air)."""
from math import sqrt

REACH = 0.995      # never quite straight, so the bend keeps its side


def bend_point(start, upper, lower, target, pole):
    """Where the knee or elbow goes for a limb of lengths `upper` and `lower` from `start` to `target`,
    bending towards `pole` (a direction). Returns (bend, end); the end falls short if out of reach."""
    reach = min((target - start).length, (upper + lower) * REACH)
    along = (target - start).normalized()
    x = (upper * upper - lower * lower + reach * reach) / (2 * reach)
    side = (pole - along * pole.dot(along)).normalized()
    bend = start + along * x + side * sqrt(max(0.0, upper * upper - x * x))
    return bend, start + along * reach
