"""Modelling kit for the game's assets.

Everything is authored in game space: x right, y up, z forward (away from the chase camera), one unit a
metre. Only kit.export knows how Blender and glTF see the world. Modules that need Blender import bpy
themselves, so that the pure ones (outline, glb) also load outside Blender.
"""
