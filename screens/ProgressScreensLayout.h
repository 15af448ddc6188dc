#pragma once
// The screens of the progression: the missions hub and its daily-task tab, the mystery card and
// its free-card offer, and the timed event's screen with its reward banner.
class EventHandler;

class ProgressScreensLayout {
public:
    static void Build(EventHandler& events);
};
