#pragma once
// Builds the pause screen's seven sliding parts over the dim: the "PAUSED" ribbon, the settings
// button, the daily word card with the clock and the prize, the three mission rows, and home,
// resume and shop along the bottom.
namespace engine {
class Transform;
}
class MenuPause;
class MissionTabObject;
class NMenuManager;

class MenuPauseLayout {
public:
    static void Build(NMenuManager& manager);

private:
    static void BuildTop(MenuPause& screen, engine::Transform& middle);
    static void BuildDaily(MenuPause& screen, engine::Transform& middle);
    static void BuildMissions(MenuPause& screen, engine::Transform& middle);
    static void BuildRow(MissionTabObject& row, engine::Transform& parent, int index);
    static void BuildButtons(MenuPause& screen, engine::Transform& middle);
};
