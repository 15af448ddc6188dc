#pragma once
// A hidden window with a GL ES 3.0 context for tests, on SDL's offscreen driver, and the
// renderer initialised over it; Screen matches the window.
#include <memory>

namespace test {

class GlContext {
public:
    GlContext(int width, int height);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool Ok() const { return ok_; }

private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool ok_ = false;
};

} // namespace test
