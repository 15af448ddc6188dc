#pragma once
// A wallet over a screen, as the hub, the missions tabs and the results screens show it: the
// pill, the currency's icon at its left end, the amount in counter digits, and a plus button to
// the shop at its right end.
//
//     hub.CoinsValue = WalletLayout::Build(top, "Coins", "CoinsPlus", {-0.31f, -0.085f}, 0.4f,
//                                          "Common", "Coin", coinsPlus);
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"

#include <string>
#include <string_view>

class WalletLayout {
public:
    // The parts are named after `name`; the plus is pressed by `control`. Returns the amount.
    static engine::TextMesh& Build(engine::Transform& top, const std::string& name,
                                   const std::string& control, engine::Vec2 at, float width,
                                   std::string_view atlas, std::string_view icon,
                                   engine::Ref<engine::Button>& plus);
};
