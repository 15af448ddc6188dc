// The remote event list: read by key or by position, then switched on as the game does.
#include "engine/scene/World.h"
#include "progression/EventHandler.h"
#include "tools/fuzz/FuzzInput.h"

namespace {

EventHandler& Handler() {
    static EventHandler& handler =
        engine::World::Get().Create("Events").AddComponent<EventHandler>();
    return handler;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    curbstorm::fuzz::QuietLog();
    Handler().ApplyEventList(EventHandler::ParseEventList(curbstorm::fuzz::Text(data, size)));
    return 0;
}
