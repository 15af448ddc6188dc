// The missions hub's rank display: the numbers, multipliers and badges of the rank and the next
// one, and the bar that fills with the stars of each skip, one animation at a time.
#include "core/GameData.h"
#include "engine/scene/Time.h"
#include "progression/Mission.h"
#include "screens/MenuMissions.h"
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

void MenuMissions::SetMultiplierText(int32_t currentRank) {
    rank_panel::ShowRank(*this, currentRank);
}

float MenuMissions::BarFill() const {
    return rank_panel::BarFill(*this);
}

void MenuMissions::SetBarFill(float fill) {
    rank_panel::SetBarFill(*this, fill);
}

void MenuMissions::SetBarFromRank() {
    SetBarFill(std::clamp(rank_panel::SettledShare(), 0.0f, 1.0f) * XP_BAR_MAX_FILL);
}

void MenuMissions::StartNextQueued() {
    if (auto next = rank_panel::NextQueued(CoroutineQueue, runningCoroutine)) {
        StartRoutine(std::move(*next));
    }
}

void MenuMissions::PopRankTexts() {
    for (const engine::Ref<engine::TextMesh>* text :
         {&CurrentMultiplier, &NextMultiplier, &CurrentLevel, &NextLevel, &CurrentLevelBack,
          &NextLevelBack, &CoinAmount}) {
        if (engine::TextMesh* t = text->Get()) {
            StartRoutine(ScaleUpDown(t->object(), PopScale, PopSeconds));
        }
    }
    if (engine::SceneObject* star = NextMultiplierStarObject.Get()) {
        StartRoutine(ScaleUpDown(*star, PopScale, PopSeconds));
    }
}

// Unlike the results screen, an empty target is not snapped to: the bar moves there.
float MenuMissions::BarTarget(int32_t& stars, int32_t missionCurrentStars,
                              int32_t currentRank) const {
    return rank_panel::BarTarget(stars, missionCurrentStars, currentRank, XP_BAR_MAX_FILL);
}

engine::Routine MenuMissions::UpdateProgressBar(int32_t stars, int32_t missionCurrentStars,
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
}

// The bar moves to the target over half a second; the clock stands still while paused.
engine::Routine MenuMissions::FillBar(float target) {
    return rank_bar::Fill(BarFill(), target, BarSeconds, [this](float fill) { SetBarFill(fill); });
}

engine::Routine MenuMissions::RankUp(int32_t nextRank) {
    SetBarFill(0);
    PopRankTexts();
    co_await engine::WaitForSeconds(kTextPopWait);
    SetMultiplierText(nextRank);
    co_await engine::WaitForSeconds(kTextPopWait);
}

engine::Routine MenuMissions::ScaleUpDown(engine::Ref<engine::SceneObject> object,
                                          float targetScale, float time) {
    return rank_bar::ScaleUpDown(object, targetScale, time);
}
