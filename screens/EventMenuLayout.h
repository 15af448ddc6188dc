#pragma once
// The event screen's scene objects, its reward tile and the reward banner.
class EventMenu;
class EventRewardMenu;

class EventMenuLayout {
public:
    static EventMenu& Build();
    // Built after the event component, which takes it as its banner.
    static EventRewardMenu& BuildBanner();
};
