#pragma once
// The timed-event component of the scene, with each event's coin on the track.
class EventHandler;

class EventHandlerLayout {
public:
    static constexpr const char* EventCoinPath = "Pickups/EventCoin";

    static EventHandler& Build();
};
