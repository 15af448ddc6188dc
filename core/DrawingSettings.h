#pragma once
// Screen scale factors against the 640 x 960 layout the screens were drawn for.
#include "core/QLScaleType.h"
#include "engine/render/Texture.h"

#include <memory>

class DrawingSettings {
public:
    static constexpr float TargetWidth = 640;
    static constexpr float TargetHeight = 960;

    static inline QLScaleType ScaleType = QLScaleType::Height;
    static inline float ScaleMultiplier = 1;
    static inline float WidthMultiplier = 1;
    static inline float HeightMultiplier = 1;
    static inline float FadeTextureAlpha = 0.65f;

    // Reads the screen's size into the three factors; the scale is the smaller of the two.
    static void DetectDimensions();
    // One black pixel at FadeTextureAlpha, made on first use.
    static std::shared_ptr<engine::Texture> FadeTexture();

private:
    static inline std::shared_ptr<engine::Texture> fadeTexture_;
};
