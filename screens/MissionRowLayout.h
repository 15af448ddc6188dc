#pragma once
// The scene objects of one mission row: its card, the level's stars, the description, the
// progress, the skip button and the completed stamp. The screens that list the active missions
// each build three.
//
//     MissionRowLayout::Build(card, 0, {0, -0.1f}, 1.0f, menu.MissionTabs[0], 20);
#include "engine/math/Math.h"

#include <string>

namespace engine {
class Transform;
}
class MissionTabObject;

class MissionRowLayout {
public:
    static constexpr float Height = 0.175f;

    // Row `index` of a screen's MissionTabs; its skip button is
    // "MissionTabs[index].SkipMissionButton".
    static void Build(engine::Transform& parent, int index, engine::Vec2 at, float width,
                      MissionTabObject& row, int depth);
};
