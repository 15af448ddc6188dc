#pragma once
// Compiled programs by shader kind and variant, made on first use. A program that fails to build
// is logged once and reads as 0, and what would use it is skipped.
#include <cstdint>
#include <map>
#include <utility>

namespace engine {

struct ShaderProgram {
    uint32_t handle = 0;
    int color = -1;
    int params = -1;
    int outline = -1;
    int clip = -1;
    int texOffset = -1;
    int bones = -1;
};

class ShaderLibrary {
public:
    ShaderLibrary() = default;
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;
    ~ShaderLibrary();

    const ShaderProgram& Get(int kind, uint32_t variant);

private:
    std::map<std::pair<int, uint32_t>, ShaderProgram> programs_;
};

} // namespace engine
