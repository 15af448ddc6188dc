#pragma once
// A scene for trying the engine's parts together: a street tile, a rider on his first clip and the
// camera behind him. A working button joins them once the interface's sprites are in.
namespace curbstorm {

class TestScene {
public:
    static constexpr const char* kName = "Test";
    static void Build();
};

} // namespace curbstorm
