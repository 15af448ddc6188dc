/*
 * Creates the event handler's object in the world and gives each listed event its coin model,
 * looked up by event id.
 */
#include "screens/EventHandlerLayout.h"

#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "progression/EventHandler.h"

#include <fmt/format.h>

EventHandler& EventHandlerLayout::Build() {
    EventHandler& events = engine::World::Get().Create("EventHandler").AddComponent<EventHandler>();
    for (CustomEvent& event : events.allEvents) {
        const std::string path = fmt::format("{}{}", EventCoinPath, event.id);
        if (engine::Resources::Find(path, {".glb"})) {
            event.InGameCoinToken = engine::Model::Load(path);
        } else {
            // With no .glb found, the token is left as it was and the fallback reported; the loop
            // goes on to the other events.
            engine::Resources::ReportFallback(path, "the event's coin");
        }
    }
    return events;
}
