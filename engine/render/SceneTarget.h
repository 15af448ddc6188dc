#pragma once
// The offscreen picture that 3-D cameras draw into when the quality level scales the picture or
// multisamples it; Present() resolves and stretches it onto the window.
#include <cstdint>

namespace engine {

class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Makes or remakes the buffers for a window of `width` x `height`; false if GL refuses.
    bool Ensure(int width, int height, float scale, int samples);
    void Bind() const;
    void Present() const;
    float Scale() const { return scale_; }
    void Release();

private:
    struct Buffers {
        uint32_t framebuffer = 0;
        uint32_t color = 0;
        uint32_t depth = 0;
    };
    static bool Make(Buffers& b, int width, int height, int samples, bool withDepth);
    static void Free(Buffers& b);

    Buffers main_;
    Buffers resolved_; // single-sampled copy of a multisampled picture
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    float scale_ = 1;
};

} // namespace engine
