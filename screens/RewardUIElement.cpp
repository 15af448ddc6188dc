/*
 * Draws one rung of the event ladder from PlayerData's list of opened rewards and passes its claim
 * on. SetUp stores the rung's data, wires the button and refreshes. Refresh reads the opened list
 * anew each time, so it can be repeated after a claim. A successful ClaimReward marks this rung
 * itself, then has the event menu refresh the tiles.
 */
#include "screens/RewardUIElement.h"

#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/RefSetters.h"
#include "progression/EventHandler.h"
#include "screens/EventMenu.h"

namespace {

using ref_setters::SetActive;

// A rung below 0 or past the end of the list counts as not claimed, so the list may be short or
// empty.
bool Claimed(const std::vector<bool>& opened, int32_t rung) {
    return rung >= 0 && static_cast<size_t>(rung) < opened.size() &&
           opened[static_cast<size_t>(rung)];
}

} // namespace

// SetUp calls this directly as well, so wired_ keeps the button to one subscription.
void RewardUIElement::Start() {
    if (wired_) {
        return;
    }
    wired_ = true;
    if (engine::Button* claim = btnClaimReward.Get()) {
        claim->onClick.Subscribe([this] { ClaimReward(); });
    }
}

// Set lastKnowRewardLevel beforehand: the refresh here already reads it to decide on the claim
// button.
void RewardUIElement::SetUp(int32_t rung, RewardType type, int32_t amount) {
    index = rung;
    rewardType = type;
    quantity = amount;
    Start();
    Refresh(true);
}

void RewardUIElement::Refresh(bool updatePossition) {
    const std::vector<bool> opened = PlayerData::OpenedEventRewards();
    const bool previousClaimed = index == 0 || Claimed(opened, index - 1);
    const bool claimed = Claimed(opened, index);
    if (engine::Sprite* link = chevaron.Get()) {
        link->object().SetActive(index != 0);
        if (previousClaimed) {
            link->SetColor(LinkClaimed);
        }
    }
    if (updatePossition) {
        engine::Transform& t = transform();
        // The offset is added to the current position, so pass true once per placement: rung 3
        // moves by -0.25 * 3 + 0.15 = -0.6.
        t.SetLocalPosition(t.LocalPosition() +
                           engine::Vec3(0, -Step * static_cast<float>(index) + FirstOffset, 0));
    }
    if (engine::TextMesh* amount = txtRewardQuantity.Get()) {
        amount->SetText("+" + NumberFormat::N0(quantity));
    }
    if (engine::TextMesh* level = txtLevelNum.Get()) {
        level->SetText(NumberFormat::Plain(index + 1));
    }
    // Rungs are claimed in order: with level 3 reached and only rung 0 opened, rung 1 is claimable
    // while rung 2 waits for it.
    const bool claimable = previousClaimed && index < lastKnowRewardLevel && !claimed;
    if (engine::Button* claim = btnClaimReward.Get()) {
        claim->object().SetActive(claimable);
    }
    SetActive(levelObject, !claimable);
    SetActive(claimedReward, claimed);
    if (engine::TextMesh* level = txtLevelNum.Get()) {
        level->object().SetActive(!claimed);
    }
    const auto picture = static_cast<size_t>(rewardType);
    for (size_t i = 0; i < sprite.size(); ++i) {
        SetActive(sprite[i], i == picture);
    }
}

// The claim is refused unless the rung is claimable now, so a second tap never pays twice.
void RewardUIElement::ClaimReward() {
    if (!EventHandler::ClaimRung(index, rewardType, quantity)) {
        return;
    }
    SetActive(levelObject, true);
    SetActive(claimedReward, true);
    if (engine::TextMesh* level = txtLevelNum.Get()) {
        level->object().SetActive(false);
    }
    if (engine::Button* claim = btnClaimReward.Get()) {
        claim->object().SetActive(false);
    }
    // Claiming this rung can make the next one claimable, so the other tiles need a refresh too.
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (EventMenu* events = manager ? manager->MenuEvent.Get() : nullptr) {
        events->RefreshAllRewardTiles();
    }
}
