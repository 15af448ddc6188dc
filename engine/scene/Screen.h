#pragma once
// The part of the window the game draws into, in drawable pixels, and the window's density. A
// portrait game in a window wider than it holds shows centred between dark bars: Width() and
// Height() are then the game's area and Offset() its lower-left corner in the window. The platform
// layer keeps them current.
#include "engine/math/Math.h"

#include <cmath>

namespace engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    // Where the game's area starts in the window, pixels from its lower left.
    static Vec2 Offset() { return {static_cast<float>(offsetX_), static_cast<float>(offsetY_)}; }
    static int WindowWidth() { return windowWidth_; }
    static int WindowHeight() { return windowHeight_; }

    // Sets the game's area to the whole window.
    static void SetSize(int width, int height) { SetArea(width, height, 0, 0, width, height); }
    // Sets the window's size and the game's area in it.
    static void SetArea(int windowWidth, int windowHeight, int offsetX, int offsetY, int width,
                        int height) {
        windowWidth_ = windowWidth;
        windowHeight_ = windowHeight;
        offsetX_ = offsetX;
        offsetY_ = offsetY;
        width_ = width;
        height_ = height;
    }
    // The game's area in a window of that size: all of it, or, when the window is wider than
    // `widestAspect` (width / height; 0 for no limit), a centred strip of that shape.
    static void FitWindow(int windowWidth, int windowHeight, float widestAspect) {
        int width = windowWidth;
        if (widestAspect > 0) {
            const auto widest =
                static_cast<int>(std::lround(static_cast<float>(windowHeight) * widestAspect));
            width = windowWidth > widest ? widest : windowWidth;
        }
        SetArea(windowWidth, windowHeight, (windowWidth - width) / 2, 0, width, windowHeight);
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline int offsetX_ = 0;
    static inline int offsetY_ = 0;
    static inline int windowWidth_ = 540;
    static inline int windowHeight_ = 960;
    static inline float dpi_ = 160.0f;
};

} // namespace engine
