/*
 * Bundles a position, a rotation and a field of view as plain public values, and names eight
 * shared poses as constants of the class itself.
 */
#pragma once
// A camera pose for the menus; the field of view is kept but nothing applies it.
#include "engine/math/Math.h"

class CutsceneCameraTransform {
public:
    static constexpr float DefaultFieldOfView = 34.71f;

    engine::Vec3 CamPosition{0};
    engine::Vec3 CamRotation{0}; // Euler degrees
    float CamFOV = DefaultFieldOfView;

    // Gives a pose at the origin, unrotated, with the default field of view.
    CutsceneCameraTransform() = default;
    CutsceneCameraTransform(const engine::Vec3& position, const engine::Vec3& rotation, float fov)
        : CamPosition(position)
        , CamRotation(rotation)
        , CamFOV(fov) {}

    // Only declared here, since the class is still incomplete inside its own body.
    static const CutsceneCameraTransform TRKV_MAINMENU;
    static const CutsceneCameraTransform MAIN_MENU_FIRST_PLAY;
    static const CutsceneCameraTransform TRKV_STORE;
    static const CutsceneCameraTransform TRKV_MORECOINS;
    static const CutsceneCameraTransform TRKV_OPTIONS;
    static const CutsceneCameraTransform TRKV_COSTUMES;
    static const CutsceneCameraTransform TRKV_MISSIONS;
    static const CutsceneCameraTransform TRKV_ACHIEVEMENTS;
};
