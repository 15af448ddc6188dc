#pragma once
// Free coins and gems: a rewarded video for a gem, the social likes' rewards and the two video
// offers of the shop. Nothing opens it.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

#include <string>

class MenuFreeCoinGem : public IMenu {
public:
    static constexpr int32_t SocialReward = 750;
    static constexpr int32_t VideoReward = 1;

    engine::Ref<engine::Button> Back, WatchVideo, Coins, Gems, LikeFacebook, LikeTwitter, GemsCoins;
    engine::Ref<engine::TextMesh> CurrentGems, CurrentCoins, FacebookRewardFront,
        FacebookRewardBack, TwitterRewardFront, TwitterRewardBack, VideoAdRewardFront,
        VideoAdRewardBack;
    engine::Ref<engine::SceneObject> FacebookHolder, TwitterHolder, VideoAdHolder;
    bool animating = false;

    void Show() override;
    void OnBackButtonPressed() override;
    void WatchVideoOnClick();
    // The gem video's reward.
    void VideoWatched();
    static std::string RewardText(int32_t amount);

protected:
    void Start() override;

private:
    void WriteWallets();
};
