// The missions-complete screen's rank display: the numbers, multipliers and badges of the rank
// and the next one, and the bar that fills with stars, one animation at a time.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Time.h"
#include "progression/Mission.h"
#include "screens/MenuMissionsComplete.h"
#include "screens/RankBarMotion.h"
#include "screens/RankPanel.h"

#include <algorithm>

namespace {

constexpr int32_t kLastRank = Mission::RankCount - 1;
constexpr float kTextPopWait = 0.35f;

bool Playing() {
    return GameData::GameState == GameState::Playing;
}

} // namespace

void MenuMissionsComplete::SetMultiplierText(int32_t currentRank) {
    rank_panel::ShowRank(*this, currentRank);
}

float MenuMissionsComplete::BarFill() const {
    return rank_panel::BarFill(*this);
}

void MenuMissionsComplete::SetBarFill(float fill) {
    rank_panel::SetBarFill(*this, fill);
}

void MenuMissionsComplete::SetBarExternal() {
    SetMultiplierText(Mission::CurrentRank);
    SetBarFill(rank_panel::SettledShare() * XP_BAR_MAX_FILL);
}

// Rank-bar animations run one at a time: later ones wait their turn.

void MenuMissionsComplete::RunOrQueue(engine::Routine routine) {
    if (runningCoroutine || !CoroutineQueue.empty()) {
        CoroutineQueue.push_back(std::move(routine));
        return;
    }
    StartRoutine(std::move(routine));
}

void MenuMissionsComplete::StartNextQueued() {
    if (auto next = rank_panel::NextQueued(CoroutineQueue, runningCoroutine)) {
        StartRoutine(std::move(*next));
    }
}

void MenuMissionsComplete::PopRankTexts() {
    for (const engine::Ref<engine::TextMesh>* text :
         {&CurrentMultiplier, &NextMultiplier, &CurrentLevel, &NextLevel, &CurrentLevelBack,
          &NextLevelBack}) {
        if (engine::TextMesh* t = text->Get()) {
            StartRoutine(ScaleUpDown(t->object(), PopScale, PopSeconds));
        }
    }
    if (engine::SceneObject* star = NextMultiplierStarObject.Get()) {
        StartRoutine(ScaleUpDown(*star, PopScale, PopSeconds));
    }
}

// An empty target is snapped to at once.
float MenuMissionsComplete::BarTarget(int32_t& stars, int32_t missionCurrentStars,
                                      int32_t currentRank) {
    const float target =
        rank_panel::BarTarget(stars, missionCurrentStars, currentRank, XP_BAR_MAX_FILL);
    if (target == 0) {
        SetBarFill(0);
    }
    return target;
}

engine::Routine MenuMissionsComplete::UpdateProgressBar(int32_t stars, int32_t missionCurrentStars,
                                                        int32_t currentRank) {
    if (engine::SceneObject* star = CurrentMultiplierStarObject.Get()) {
        star->transform().SetLocalScale(engine::Vec3(1));
        StartRoutine(ScaleUpDown(*star, PopScale, PopSeconds));
    }
    runningCoroutine = true;
    co_await FillBar(BarTarget(stars, missionCurrentStars, currentRank));
    if (Playing()) {
        co_return;
    }
    runningCoroutine = false;
    if (BarFill() >= XP_BAR_MAX_FILL) {
        currentRank = std::min(currentRank + 1, kLastRank);
        co_await RankUp(currentRank);
        if (stars > 0) {
            runningCoroutine = true;
            StartRoutine(UpdateProgressBar(stars, 0, currentRank));
        }
    }
    SetMultiplierText(currentRank);
    StartNextQueued();
    Mission::M_IsRankDirty = true;
    PlayerData::SaveAll();
}

// The bar moves to the target over half a second; the clock stands still while paused.
engine::Routine MenuMissionsComplete::FillBar(float target) {
    return rank_bar::Fill(BarFill(), target, BarSeconds, [this](float fill) { SetBarFill(fill); });
}

// A full bar: it empties, and the rank's texts pop and change to the next rank.
engine::Routine MenuMissionsComplete::RankUp(int32_t nextRank) {
    SetBarFill(0);
    PopRankTexts();
    co_await engine::WaitForSeconds(kTextPopWait);
    SetMultiplierText(nextRank);
    co_await engine::WaitForSeconds(kTextPopWait);
}

engine::Routine MenuMissionsComplete::ScaleUpDown(engine::Ref<engine::SceneObject> object,
                                                  float targetScale, float time) {
    return rank_bar::ScaleUpDown(object, targetScale, time);
}
