#pragma once
// The older utilities of the shared scripts: rounding and the key scrambler are the live ones, the
// tweens do nothing, and URLs are escaped a path step at a time.
#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace QLSharedScripts {

class Utility {
public:
    static const engine::Quat Quaternion90DegreesY;
    static const engine::Quat Quaternion180DegreesY;
    static const engine::Quat Quaternion270DegreesY;

    // Each "/"-separated step percent-encoded; a leading "http://" is kept as it is.
    static std::string URLEscape(std::string_view url);
    // Every byte but letters, digits and "-_.~" percent-encoded.
    static std::string EscapeDataString(std::string_view text);
    static void TweenPositionEaseInOut(engine::SceneObject&, float, engine::Vec3) {}
    static void TweenScaleEaseInOut(engine::SceneObject&, float, engine::Vec3) {}
    static int32_t RoundFloatToInt(float val);
    static std::string ScrambleStringFlip(std::string_view src);
    static bool IsIOSDeviceLowEnd() { return false; }
    static bool IsIOSDeviceRetina5Inch() { return false; }
};

} // namespace QLSharedScripts
