#pragma once
// The window's drawable size in pixels and its density. The platform layer keeps it current.
namespace engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 160.0f;
};

} // namespace engine
