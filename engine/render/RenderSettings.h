#pragma once
// The scene's light: the sun, the sky's gradient, the fog and the bend of the far road. A scene
// sets its own values on Current(); the defaults are the city's. Light colours are in linear light
// and may exceed 1; sky colours are sRGB like every Color. Distances are measured ahead of the
// camera.
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

struct RenderSettings {
    Vec3 sunDirection = glm::normalize(Vec3(-0.24f, 0.74f, -0.63f)); // towards the sun
    Vec3 sunColor{0.62f, 0.52f, 0.30f};
    Vec3 skyColor{0.50f, 0.57f, 0.82f};    // light from above
    Vec3 groundColor{0.76f, 0.62f, 0.64f}; // light from below

    Color zenith = Color::FromHex("1E86F5");
    Color midsky = Color::FromHex("6CCBFF");
    Color horizon = Color::FromHex("DDF0FF"); // also the fog's colour
    Color below = Color::FromHex("DDF0FF");

    float fogStart = 16.0f;
    float fogEnd = 130.0f;  // the fog has fully hidden the world here
    float fogAmount = 0.9f; // how much of the fog's colour is reached before the last stretch
    // The far road curves: an offset of (x d², y d² + z d³) at d beyond bendStart, with x to the
    // camera's right and y up.
    Vec3 bend{0.0009f, 0.0021f, -0.000017f};
    float bendStart = 8.0f;
    float outlineWidth = 0.011f;
    // At quality levels with shadows, the sun's shadow map covers the main camera's view this far
    // ahead; shadows have faded out before its end.
    float shadowDistance = 40.0f;

    static RenderSettings& Current();
};

} // namespace engine
