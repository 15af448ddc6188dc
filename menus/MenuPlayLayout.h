#pragma once
// Builds the heads-up display's objects and sets its scene-set fields: the score and coin bars at
// the top right with the multiplier badge, the pause button at the top left, the power-up timer
// row along the bottom, the consumable buttons above it, the glider meter at the right, the
// tutorial prompt, the drop-down notification and the resume countdown.
namespace engine {
class Transform;
}
class MenuPlay;
class NMenuManager;

class MenuPlayLayout {
public:
    static void Build(NMenuManager& manager);

private:
    static void BuildTop(MenuPlay& screen, engine::Transform& panel);
    static void BuildEventCounter(MenuPlay& screen, engine::Transform& topRight);
    static void BuildCountdown(MenuPlay& screen, engine::Transform& panel);
    static void BuildSlots(MenuPlay& screen, engine::Transform& panel);
    static void BuildConsumables(MenuPlay& screen, engine::Transform& panel);
    static void BuildGlider(MenuPlay& screen, engine::Transform& panel);
    static void BuildTutorial(MenuPlay& screen, engine::Transform& panel);
    static void BuildGlidePrompts(MenuPlay& screen, engine::Transform& panel);
    static void BuildNotification(MenuPlay& screen, engine::Transform& panel);
};
