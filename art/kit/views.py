"""Drops the faces that no camera can see, for cameras that follow a road of any height or stand still.

The chase camera is swept along the run as in kit.cull, but stands at the road's height where it is, so a
tile that climbs or falls keeps what its riders see; a fixed camera (a menu's) looks along its own yaw and
pitch. Occlusion is not considered, so a face that shows is never dropped.
"""
from dataclasses import dataclass
from math import cos, radians, sin, tan

import numpy as np

from .cull import DEPTHS, MARGIN, WIDEST_ASPECT
from .geom import centre, face_normal


@dataclass
class Chase:
    x: float
    height: float          # above the road under the camera
    fov: float = 45.0      # vertical, degrees
    pitch: float = 12.5    # down, degrees


@dataclass
class Fixed:
    eye: tuple
    yaw: float             # degrees, towards +x
    pitch: float           # degrees, positive looks down
    fov: float = 45.0
    aspect: float = WIDEST_ASPECT


def chase_cameras(lanes=(-1.5, 0.0, 1.5), heights=(1.09, 1.89, 3.97, 5.97), glide_height=8.8, glide_stray=4.5,
                  pitches=(12.5,)):
    """Each lane at the heights of a ducked camera, a run, a jump and a spring, and the glide camera."""
    cams = [Chase(x, h, 45.0, p) for x in lanes for h in heights for p in pitches]
    return cams + [Chase(x, glide_height, 65.0) for x in (-glide_stray, 0.0, glide_stray)]


def _axes(yaw, pitch):
    y, p = radians(yaw), radians(pitch)
    forward = np.array([sin(y) * cos(p), -sin(p), cos(y) * cos(p)])
    right = np.array([cos(y), 0.0, -sin(y)])
    up = np.array([sin(y) * sin(p), cos(p), cos(y) * sin(p)])
    return forward, right, up


def _seen(points, normals, eyes, axes, fov, aspect):
    """points (F, K, 3), normals (F, 3), eyes (F, 3): whether each face shows to the camera at its eye."""
    forward, right, up = axes
    half_v = tan(radians(fov) / 2) * MARGIN
    half_h = half_v * aspect
    d = points - eyes[:, None, :]
    depth = d @ forward
    inside = ((depth > 0.1) & (np.abs(d @ right) <= depth * half_h) & (np.abs(d @ up) <= depth * half_v)).any(axis=1)
    facing = (np.einsum('fkc,fc->fk', -d, normals) > 0).any(axis=1)
    return inside & facing


def _faces(mesh):
    rows, normals = [], []
    for face in mesh.faces:
        ps = [mesh.points[i] for i in face.corners]
        mid = centre(ps)
        rows.append([tuple(mid)] + [tuple(p.lerp(mid, 0.1)) for p in ps[:4]] + [tuple(mid)] * (4 - min(4, len(ps))))
        normals.append(tuple(face_normal(ps).normalized()))
    return np.array(rows), np.array(normals)


def visible_faces(mesh, views, road=None):
    """One flag per face; `road(z)` gives the road's height along the run (numpy in, numpy out)."""
    points, normals = _faces(mesh)
    seen = np.zeros(len(points), bool)
    road = road or (lambda z: np.zeros_like(z))
    mid_z = points[:, 0, 2]
    for view in views:
        if isinstance(view, Fixed):
            eyes = np.tile(np.array(view.eye, float), (len(points), 1))
            seen |= _seen(points, normals, eyes, _axes(view.yaw, view.pitch), view.fov, view.aspect)
            continue
        axes = _axes(0.0, view.pitch)
        for dz in DEPTHS:
            z = mid_z - dz
            eyes = np.stack([np.full_like(z, view.x), road(z) + view.height, z], axis=1)
            seen |= _seen(points, normals, eyes, axes, view.fov, WIDEST_ASPECT)
    return seen.tolist()
