/*
 * Works out layout scale factors from the screen and keeps one shared fade pixel. The factors stay
 * at 1 until DetectDimensions runs.
 */
#include "core/DrawingSettings.h"

#include "engine/scene/Screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float kChannelMax = 255;
}

void DrawingSettings::DetectDimensions() {
    WidthMultiplier = static_cast<float>(engine::Screen::Width()) / TargetWidth;
    HeightMultiplier = static_cast<float>(engine::Screen::Height()) / TargetHeight;
    // A 1280 x 960 screen gives 2 and 1; taking 1 keeps the layout within both sides.
    ScaleMultiplier = WidthMultiplier < HeightMultiplier ? WidthMultiplier : HeightMultiplier;
}

std::shared_ptr<engine::Texture> DrawingSettings::FadeTexture() {
    if (!fadeTexture_) {
        const float alpha = std::clamp(FadeTextureAlpha, 0.0f, 1.0f);
        // 0.65 becomes 165.75, rounded to 166.
        const auto a = static_cast<uint8_t>(std::lround(alpha * kChannelMax));
        fadeTexture_ = std::make_shared<engine::Texture>(1, 1, std::vector<uint8_t>{0, 0, 0, a});
    }
    return fadeTexture_;
}
