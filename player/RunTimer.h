#pragma once
// The clock of the rider's timed sequences: resumed at the end of every frame, counting frame
// time only while the game is not paused, and ending early once the run is over (the game state
// neither Playing nor Pause). A routine checks Over() after each wait and stops when it holds.
//
//     co_await RunTimer::Wait(1.6f);
//     if (RunTimer::Over()) { co_return; }
#include "engine/scene/Routine.h"

class RunTimer {
public:
    static engine::Routine Wait(float seconds);
    static bool Over();
    // The frame time that counts toward a wait: none while paused.
    static float Step();
};
