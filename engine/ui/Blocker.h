#pragma once
// Eats the touches that land on it, over its area or the whole screen, so that nothing under it
// (a control of lower depth, or the game) sees them: behind adverts and modal panels.
#include "engine/ui/Control.h"

namespace engine {

class Blocker : public Copyable<Blocker, Control> {
public:
    bool wholeScreen = false;

    bool CoversScreen() const override { return wholeScreen; }
};

} // namespace engine
