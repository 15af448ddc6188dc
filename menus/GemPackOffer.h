#pragma once
// A gem pack of the not-enough-gems popup, on its buy button: gems for coins from the saved
// wallet, or, for a pack of no coin price, the free-gem video.
#include "engine/scene/Component.h"

#include <cstdint>

class GemPackOffer : public engine::Component {
public:
    static constexpr const char* ScreenName = "Not Enough Gems";

    int32_t gems = 1;
    // 0: the pack is the free-gem video.
    int32_t coinPrice = 0;

    void Buy() const;

protected:
    void Start() override;
};
