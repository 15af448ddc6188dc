"""Drops the faces that no game camera can see.

A face is kept when some camera, somewhere behind it along the run, has one of its points inside the
view and sees its front. Occlusion is not considered, so the test never drops a face that shows.
"""
from dataclasses import dataclass
from math import radians, tan

import numpy as np

from .geom import centre, face_normal

WIDEST_ASPECT = 0.75     # portrait 4:3 shows the most to the sides
MARGIN = 1.15            # view cone grown a little for the camera's sway
DEPTHS = np.geomspace(0.3, 130.0, 96)


@dataclass
class Camera:
    x: float
    height: float
    fov: float = 45.0    # vertical, degrees
    pitch: float = 12.5  # down, degrees


def run_cameras(lanes=(-1.5, 0.0, 1.5), heights=(1.89, 3.97, 5.97), glide_height=8.8, glide_stray=4.5):
    """Where the chase camera goes: each lane at the heights of a jump and a double jump or spring,
    and the wide glide camera high up and out to the sides."""
    cams = [Camera(x, h) for x in lanes for h in heights]
    cams += [Camera(x, glide_height, 65.0) for x in (-glide_stray, 0.0, glide_stray)]
    return cams


def _visible(points, normals, cam):
    """points: (F, K, 3); normals: (F, 3). Whether each face shows to `cam` at any depth behind it."""
    pitch = radians(cam.pitch)
    forward = np.array([0.0, -np.sin(pitch), np.cos(pitch)])
    up = np.array([0.0, np.cos(pitch), np.sin(pitch)])
    half_v = tan(radians(cam.fov) / 2) * MARGIN
    half_h = half_v * WIDEST_ASPECT
    seen = np.zeros(len(points), bool)
    for dz in DEPTHS:
        d = points - np.array([cam.x, cam.height, 0.0])
        d[..., 2] += dz - points[:, :1, 2]     # the camera dz behind the face's middle
        depth = d @ forward
        inside = ((depth > 0.1) & (np.abs(d[..., 0]) <= depth * half_h)
                  & (np.abs(d @ up) <= depth * half_v)).any(axis=1)
        facing = (np.einsum('fkc,fc->fk', -d, normals) > 0).any(axis=1)
        seen |= inside & facing
    return seen


def visible_faces(mesh, cameras):
    """One flag per face of `mesh`."""
    rows, normals = [], []
    for face in mesh.faces:
        ps = [mesh.points[i] for i in face.corners]
        mid = centre(ps)
        # the middle and corners pulled in a little, so a face seen edge-on at a corner still counts
        rows.append([tuple(mid)] + [tuple(p.lerp(mid, 0.1)) for p in ps[:4]] + [tuple(mid)] * (4 - min(4, len(ps))))
        normals.append(tuple(face_normal(ps).normalized()))
    points, normals = np.array(rows), np.array(normals)
    seen = np.zeros(len(rows), bool)
    for cam in cameras:
        seen |= _visible(points, normals, cam)
    return seen.tolist()
