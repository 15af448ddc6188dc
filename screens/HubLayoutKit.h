#pragma once
// The parts that the missions hub and the daily-task tab share: the wallets over the screen, the
// tab bar at the bottom with its back button, and the title ribbon of a panel.
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"

#include <string>

class HubLayoutKit {
public:
    static constexpr int Card = 10;
    static constexpr int Face = 20;
    static constexpr int Text = 30;
    static constexpr float TabY = 0.16f;

    struct Tab {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::Button> button;
    };
    struct Wallets {
        engine::Ref<engine::Button> coins, gems;
        engine::Ref<engine::TextMesh> coinAmount, gemAmount;
    };
    struct TabBar {
        Tab back, missions, daily, achievements;
    };

    // Coins at the left, gems at the right, each with its plus button.
    static Wallets BuildWallets(engine::Transform& top);
    // The back button and the three tabs; `current` (0 missions, 1 daily task) is lit. The
    // achievements tab is made and wired but kept out of sight: the game service does nothing.
    static TabBar BuildTabBar(engine::Transform& bottom, int current);
    static void Ribbon(engine::Transform& parent, const std::string& title, engine::Vec2 at);
};
