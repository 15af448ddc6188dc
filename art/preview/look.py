"""A preview of the game's look in Cycles: every surface is an emission that works out the game's
lighting from the vertex colour (warm sun, cool sky, gloss, rim, unlit finish, fog), over a gradient sky.
"""
import bpy
from mathutils import Vector

from kit.palette import rgba
from kit.space import GAME_TO_BLENDER

SUN_DIRECTION = Vector((-0.24, 0.74, -0.63))      # game space, towards the sun
SUN = (0.62, 0.52, 0.30)
SKY = (0.50, 0.57, 0.82)
GROUND = (0.76, 0.62, 0.64)
ZENITH, MID_SKY, HORIZON = rgba('1E86F5'), rgba('6CCBFF'), rgba('DDF0FF')
FOG_START, FOG_END, FOG_MAX = 12.0, 125.0, 0.9
RIM = 0.25


class Nodes:
    """A thin layer over a node tree, so that the shader reads as arithmetic."""

    def __init__(self, tree):
        self.tree = tree
        tree.nodes.clear()

    def node(self, kind, **inputs):
        n = self.tree.nodes.new(kind)
        for key, value in inputs.items():
            if key.startswith('_'):
                setattr(n, key[1:], value)
            else:
                self.feed(n.inputs[int(key[1:])] if key[0] == 'i' else n.inputs[key], value)
        return n

    def feed(self, socket, value):
        if isinstance(value, bpy.types.NodeSocket):
            self.tree.links.new(value, socket)
        else:
            socket.default_value = value

    def math(self, op, a, b=0.0, clamp=False):
        return self.node('ShaderNodeMath', _operation=op, _use_clamp=clamp, i0=a, i1=b).outputs[0]

    def vec(self, op, a, b=(0, 0, 0), scale=None):
        n = self.node('ShaderNodeVectorMath', _operation=op, i0=a, i1=b)
        if scale is not None:
            self.feed(n.inputs[3], scale)
        return n.outputs['Value' if op == 'DOT_PRODUCT' else 'Vector']

    def mix(self, a, b, t):
        return self.node('ShaderNodeMixRGB', _blend_type='MIX', Fac=t, Color1=a, Color2=b).outputs[0]

    def smooth(self, value, low, high):
        return self.node('ShaderNodeMapRange', _interpolation_type='SMOOTHSTEP', Value=value,
                         **{'From Min': low, 'From Max': high}).outputs[0]


def _blender(v):
    return tuple(GAME_TO_BLENDER.to_3x3() @ Vector(v))


def _light(n, base, normal, up, sun_dir):
    """Vertex colour under a warm sun and a sky that is cool above and warm below."""
    sun = n.smooth(n.vec('DOT_PRODUCT', normal, sun_dir), -0.05, 0.6)
    ambient = n.mix(GROUND + (1,), SKY + (1,), n.math('ADD', n.math('MULTIPLY', up, 0.5), 0.5))
    return n.vec('MULTIPLY', base, n.vec('ADD', n.vec('SCALE', SUN, scale=sun), ambient))


def _shine(n, finish, normal, view, sun_dir):
    """A sun highlight on glossy finishes (alpha 0.5 and up)."""
    half = n.vec('NORMALIZE', n.vec('ADD', view, sun_dir))
    highlight = n.math('POWER', n.math('MAXIMUM', n.vec('DOT_PRODUCT', normal, half), 0.0), 40.0)
    glossy = n.math('MINIMUM', n.math('MULTIPLY', finish, 2.0), 1.0)
    return n.vec('SCALE', (1, 1, 1), scale=n.math('MULTIPLY', glossy, n.math('MULTIPLY', highlight, 0.35)))


def _rim(n, base, normal, view, up, strength):
    """Light on the edges that turn away from the eye, brighter on top."""
    edge = n.math('SUBTRACT', 1.0, n.math('MAXIMUM', n.vec('DOT_PRODUCT', normal, view), 0.0))
    above = n.math('ADD', n.math('MULTIPLY', up, 0.4), 0.6)
    amount = n.math('MULTIPLY', n.math('POWER', edge, 3.0), n.math('MULTIPLY', above, strength))
    tint = n.vec('ADD', n.vec('SCALE', base, scale=0.7), (0.3, 0.3, 0.3))
    return n.vec('SCALE', tint, scale=amount)


def _fog(n, colour):
    depth = n.node('ShaderNodeCameraData').outputs['View Z Depth']
    ramp = n.node('ShaderNodeMapRange', _interpolation_type='LINEAR', _clamp=True, Value=depth,
                  **{'From Min': FOG_START, 'From Max': FOG_END}).outputs[0]
    return n.mix(colour, HORIZON, n.math('MULTIPLY', n.math('POWER', ramp, 1.5), FOG_MAX))


def look_material(rim=RIM, fog=True):
    """`fog` False for the back plane, which stands where the fog is already whole."""
    mat = bpy.data.materials.new('look')
    mat.use_nodes = True
    n = Nodes(mat.node_tree)
    colour = n.node('ShaderNodeAttribute', _attribute_name='Col')
    geo = n.node('ShaderNodeNewGeometry')
    normal, view = geo.outputs['Normal'], geo.outputs['Incoming']
    base, finish = colour.outputs['Color'], colour.outputs['Alpha']
    sun_dir = _blender(SUN_DIRECTION.normalized())
    up = n.node('ShaderNodeSeparateXYZ', Vector=normal).outputs['Z']
    shaded = n.vec('ADD', _light(n, base, normal, up, sun_dir), _shine(n, finish, normal, view, sun_dir))
    shaded = n.vec('ADD', shaded, _rim(n, base, normal, view, up, rim))
    unlit = n.math('SUBTRACT', n.math('MULTIPLY', finish, 2.0), 1.0, clamp=True)
    colour = n.mix(shaded, base, unlit)
    emit = n.node('ShaderNodeEmission', Color=_fog(n, colour) if fog else colour, Strength=1.0)
    n.feed(n.node('ShaderNodeOutputMaterial').inputs['Surface'], emit.outputs[0])
    return mat


def outline_material():
    """For an inverted hull: drawn only where its inside faces the camera, dark violet."""
    mat = bpy.data.materials.new('outline')
    mat.use_nodes = True
    n = Nodes(mat.node_tree)
    geo = n.node('ShaderNodeNewGeometry')
    dark = n.node('ShaderNodeEmission', Color=(0.02, 0.008, 0.06, 1), Strength=1.0)
    clear = n.node('ShaderNodeBsdfTransparent')
    pick = n.node('ShaderNodeMixShader', Fac=geo.outputs['Backfacing'])
    n.feed(pick.inputs[1], dark.outputs[0])
    n.feed(pick.inputs[2], clear.outputs[0])
    out = n.node('ShaderNodeOutputMaterial')
    n.feed(out.inputs['Surface'], pick.outputs[0])
    return mat


def sky_world():
    world = bpy.data.worlds.new('sky')
    world.use_nodes = True
    n = Nodes(world.node_tree)
    up = n.node('ShaderNodeSeparateXYZ', Vector=n.node('ShaderNodeTexCoord').outputs['Generated']).outputs['Z']
    low = n.mix(HORIZON, MID_SKY, n.smooth(up, 0.0, 0.17))
    high = n.mix(low, ZENITH, n.smooth(up, 0.1, 0.42))
    back = n.node('ShaderNodeBackground', Color=high, Strength=1.0)
    out = n.node('ShaderNodeOutputWorld')
    n.feed(out.inputs['Surface'], back.outputs[0])
    bpy.context.scene.world = world
