#pragma once
// What the frames of a wait do besides drawing it: they render the game font's printable ASCII
// glyphs, two a frame, so that the hub's first frame, which lays out most of its texts at once,
// finds them made; and they hand the GPU, one a frame, the pictures that the game scene's
// preparation has decoded on its thread, so that none waits for its first sight in memory twice.
// Fixed amounts a frame keep a run on a fixed frame time the same from launch to launch.
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Font;
}

namespace curbstorm {

class LoadingWarmup : public engine::Component {
public:
    // A glyph costs a few milliseconds: two leave most of a 60 Hz frame to the loading screen.
    static constexpr int kGlyphsPerFrame = 2;
    static constexpr char32_t kFirst = U' ';
    static constexpr char32_t kLast = U'~';

    bool GlyphsDone() const { return next_ > kLast; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Font> font_;
    char32_t next_ = kFirst;
};

} // namespace curbstorm
