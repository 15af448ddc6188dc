#pragma once
// Hands the malloc heap's free pages back to the system every half minute. The game keeps what it
// frees for reuse, since trimming at every free makes the software renderer several times slower
// (app/main.cpp); but then the pages of the busiest frame so far, mostly the renderer's binned
// triangles, stay resident for the rest of the launch, and each busier frame adds to them.
namespace engine {

class HeapTrim {
public:
    static constexpr double kSecondsBetweenTrims = 30;

    // Counts a frame's real seconds; trims once a period is over. True when it trimmed.
    static bool AfterFrame(double seconds);
};

} // namespace engine
