#pragma once
// The keys that move a selected pickup (power-up, coin row, coin arc): W/S along the track, A/D
// across it, R/F up and down, the brackets one lane to that side; Ctrl or Cmd with D duplicates.
#include "engine/math/Math.h"

class TWItemKeys {
public:
    // Each held key moves the position on its own, in this order, through `set`.
    template <class Set> static void Move(engine::Vec3 position, float dt, Set&& set);
    // True when Ctrl or Cmd with D went down this frame.
    static bool DuplicatePressed();

private:
    static engine::Vec3 Step(int index, engine::Vec3 position, float dt, bool& changed);
    static constexpr int kSteps = 8;
};

template <class Set> void TWItemKeys::Move(engine::Vec3 position, float dt, Set&& set) {
    for (int i = 0; i < kSteps; ++i) {
        bool changed = false;
        position = Step(i, position, dt, changed);
        if (changed) {
            set(position);
        }
    }
}
