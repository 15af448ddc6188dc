#pragma once
// The rank display as the missions hub and the missions-complete screen lay it out on their card:
// the badge holders of the rank and the next with their numbers, the multiplier stars and texts
// below them, the bar between with its stars, and the rank's coins under the bar.
#include "engine/math/Math.h"
#include "screens/ScreenKit.h"

class RankPanelLayout {
public:
    struct Look {
        float y = 0;              // the bar's height on the card
        TextStyle multiplier;     // the "x3 multiplier" texts
        float multiplierDrop = 0; // how far below the bar they stand
    };

    template <class Screen>
    static void Build(engine::Transform& card, Screen& screen, const Look& look);
};
