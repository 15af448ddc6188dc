#pragma once
// Takes the system's waiting events each frame: keys, text, the mouse, the wheel and touches go to
// Input (touches as pixels from the lower left), the window's own events to a WindowEvents.
#include "engine/platform/FingerIds.h"
#include "engine/platform/WindowEvents.h"

namespace engine {

class Window;

class EventPump {
public:
    explicit EventPump(const Window& window)
        : window_(&window) {}

    void Poll(WindowEvents& listener);
    // Sleeps until an event comes, or for at most that long.
    void Wait(int milliseconds);
    // Forgets the fingers that are down, as when the window loses focus.
    void ReleaseFingers() { fingers_.Clear(); }

private:
    friend struct EventRouter;
    const Window* window_;
    FingerIds fingers_;
};

} // namespace engine
