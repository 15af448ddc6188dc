#pragma once
// One rung of the event screen's ladder: its level, what it pays with its picture, the claim
// button while it can be claimed and the claimed mark once it is.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "progression/RewardType.h"

#include <cstdint>
#include <vector>

class RewardUIElement : public engine::Component {
public:
    static constexpr float Step = 0.25f;
    static constexpr float FirstOffset = 0.15f;
    static constexpr engine::Color LinkClaimed{0, 1, 0, 1};

    int32_t index = -1;
    int32_t quantity = 0;
    RewardType rewardType = RewardType::Coin;
    engine::Ref<engine::SceneObject> claimedReward, levelObject;
    engine::Ref<engine::Sprite> chevaron;
    // One picture per reward type, by its value.
    std::vector<engine::Ref<engine::SceneObject>> sprite;
    engine::Ref<engine::Button> btnClaimReward;
    engine::Ref<engine::TextMesh> txtRewardQuantity, txtLevelNum;
    // The rung reached when the event screen was shown.
    int32_t lastKnowRewardLevel = 0;

    void SetUp(int32_t rung, RewardType type, int32_t amount);
    void Refresh(bool updatePossition);
    void ClaimReward();

protected:
    void Start() override;

private:
    bool wired_ = false;
};
