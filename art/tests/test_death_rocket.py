"""The death rocket under every rider: whatever the build, the soles rest on the rocket's foot rests while
it flies, since a short rider's legs cannot stretch to where a tall one's go; and it grows out of the road
with the parachute packed away until the ride ends."""
import struct
import unittest

from models.characters import FOLDER, ROSTER

from .assets import Poser, apply, floats, invert, model, multiply, scene_nodes

ROCKET = 'Powerups/DeathRocket'
ANKLE = 0.085                  # the ankle over its sole, on every build
ON_REST = 0.02                 # how far a sole may stand off the rest, either way
NEAR = 0.15                    # only the rocket's faces this near a foot can hold it
PACKED = 0.01                  # the scale of a part that is not yet there


def triangles_of(doc, blob, mesh):
    """A mesh's triangles, glTF space."""
    out = []
    for primitive in doc['meshes'][mesh]['primitives']:
        corners = floats(doc, blob, primitive['attributes']['POSITION'])
        order = indices(doc, blob, primitive['indices'])
        out += [tuple(corners[i] for i in order[k:k + 3]) for k in range(0, len(order), 3)]
    return out


def indices(doc, blob, accessor_index):
    accessor = doc['accessors'][accessor_index]
    view = doc['bufferViews'][accessor['bufferView']]
    start = view.get('byteOffset', 0) + accessor.get('byteOffset', 0)
    code = {5121: 'B', 5123: 'H', 5125: 'I'}[accessor['componentType']]
    return struct.unpack_from(f'<{accessor["count"]}{code}', blob, start)


def joint(doc, name):
    return next(j for j in doc['skins'][0]['joints'] if doc['nodes'][j]['name'] == name)


def distance(p, triangle):
    """From a point to a triangle."""
    a, b, c = triangle
    sub = lambda u, v: [u[i] - v[i] for i in range(3)]
    dot = lambda u, v: sum(u[i] * v[i] for i in range(3))
    ab, ac, ap = sub(b, a), sub(c, a), sub(p, a)
    d1, d2 = dot(ab, ap), dot(ac, ap)
    if d1 <= 0 and d2 <= 0:
        return dot(ap, ap) ** 0.5
    bp = sub(p, b)
    d3, d4 = dot(ab, bp), dot(ac, bp)
    if d3 >= 0 and d4 <= d3:
        return dot(bp, bp) ** 0.5
    cp = sub(p, c)
    d5, d6 = dot(ab, cp), dot(ac, cp)
    if d6 >= 0 and d5 <= d6:
        return dot(cp, cp) ** 0.5
    vc, vb, va = d1 * d4 - d3 * d2, d5 * d2 - d1 * d6, d3 * d6 - d5 * d4
    if vc <= 0 and d1 >= 0 and d3 <= 0:
        t = d1 / (d1 - d3)
        q = [a[i] + t * ab[i] for i in range(3)]
    elif vb <= 0 and d2 >= 0 and d6 <= 0:
        t = d2 / (d2 - d6)
        q = [a[i] + t * ac[i] for i in range(3)]
    elif va <= 0 and d4 - d3 >= 0 and d5 - d6 >= 0:
        t = (d4 - d3) / ((d4 - d3) + (d5 - d6))
        q = [b[i] + t * (c[i] - b[i]) for i in range(3)]
    else:
        v, w = vb / (va + vb + vc), vc / (va + vb + vc)
        q = [a[i] + ab[i] * v + ac[i] * w for i in range(3)]
    d = sub(p, q)
    return dot(d, d) ** 0.5


class Rests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        doc, blob = model(ROCKET)
        cls.rocket = Poser(doc, blob)
        cls.rocket.names['Rocket'] = joint(doc, 'Rocket')        # the joint, not the mesh of the same name
        cls.faces = triangles_of(doc, blob, scene_nodes(doc)[0]['mesh'])
        cls.rest = cls.rocket.world('Rocket')

    def rocket_faces(self, clip, seconds, near):
        """The rocket's faces as its clip has moved them at that time, those near a point."""
        times = self.rocket.times(clip)
        key = min(range(len(times)), key=lambda k: abs(times[k] - seconds))
        moved = multiply(self.rocket.world('Rocket', clip, key), invert(self.rest))
        faces = [[apply(moved, p) for p in face] for face in self.faces]
        return [f for f in faces if min(max(abs(a - b) for a, b in zip(p, near)) for p in f) < NEAR]

    def test_every_riders_soles_rest_on_the_rocket(self):
        # the ride's keys, and where the climb on ends and the parachute's begins
        moments = (('DeathRocketRide', slice(None, None, 3)), ('DeathRocketStart', slice(-1, None)),
                   ('DeathRocketEnd', slice(0, 1)))
        misses = []
        for name in ROSTER:
            rider = Poser(*model(f'{FOLDER}/{name}'))
            for clip, keys in moments:
                times = rider.times(clip)
                for key in range(len(times))[keys]:
                    for foot in ('FootL', 'FootR'):
                        sole = apply(rider.world(foot, clip, key), [0, -ANKLE, 0])
                        faces = self.rocket_faces(clip, times[key], sole)
                        gap = min((distance(sole, f) for f in faces), default=1.0)
                        if gap > ON_REST:
                            misses.append(f'{name} {clip} {foot} {times[key]:.2f} s: {gap:.3f} off')
        self.assertEqual(misses, [])


class Clips(unittest.TestCase):
    def test_the_rocket_grows_in_and_the_chute_opens_only_at_the_end(self):
        doc, blob = model(ROCKET)
        rocket, chute = (scales(doc, blob, part) for part in ('Rocket', 'Chute'))
        self.assertLess(max(rocket['DeathRocketStart'][0]), PACKED)
        self.assertAlmostEqual(min(rocket['DeathRocketStart'][-1]), 1.0, delta=0.01)
        for clip in ('DeathRocketStart', 'DeathRocketRide'):
            self.assertLess(max(max(s) for s in chute[clip]), PACKED, clip)
        self.assertLess(max(chute['DeathRocketEnd'][0]), PACKED)
        self.assertGreater(min(chute['DeathRocketEnd'][-1]), 0.95)


def scales(doc, blob, name):
    """clip -> the keyed scales of the rig's joint, first to last."""
    index = joint(doc, name)
    out = {}
    for animation in doc['animations']:
        for channel in animation['channels']:
            if channel['target'] == {'node': index, 'path': 'scale'}:
                out[animation['name']] = floats(doc, blob, animation['samplers'][channel['sampler']]['output'])
    return out


if __name__ == '__main__':
    unittest.main()
