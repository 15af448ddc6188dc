#pragma once
// The depth texture that the sun's shadow pass draws into and lit shaders compare against. It is
// square, sampled with the hardware's depth compare and bilinear filter.
#include <cstdint>

namespace engine {

class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Makes the texture of `size` texels a side, or keeps it; false if GL refuses.
    bool Ensure(int size);
    void Release();
    bool Exists() const { return framebuffer_ != 0; }
    int Size() const { return size_; }
    // Targets the map and clears it, with the viewport over all of it.
    void BeginDrawing() const;
    void BindTexture(int unit) const;

private:
    uint32_t framebuffer_ = 0;
    uint32_t texture_ = 0;
    int size_ = 0;
};

} // namespace engine
