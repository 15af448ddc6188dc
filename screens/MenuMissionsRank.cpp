// The missions hub's rank display: the numbers, multipliers and badges of the rank and the next
// one, and the bar that fills with the stars of each skip, one animation at a time.
#include "core/GameData.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/NumberFormat.h"
#include "menus/RefSetters.h"
#include "progression/Mission.h"
#include "progression/MissionBadges.h"
#include "screens/MenuMissions.h"
#include "screens/MenuMissionsComplete.h"
#include "screens/RankBarMotion.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using ref_setters::SetText;

using engine::Vec3;

constexpr int32_t kLastRank = Mission::RankCount - 1;
constexpr float kTextPopWait = 0.35f;

const Mission::Rank& RankAt(int32_t index) {
    return Mission::Ranks[static_cast<size_t>(std::clamp(index, 0, kLastRank))];
}

engine::SceneObject* BadgeCopy(int32_t level, const engine::Ref<engine::SceneObject>& parent) {
    MissionBadges* badges = MissionBadges::Instance();
    engine::SceneObject* original = badges ? badges->GetBadgeAtLevel(level) : nullptr;
    if (!original || !parent) {
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*original, &parent->transform());
    copy.transform().SetLocalPosition(Vec3(0));
    copy.transform().SetLocalScale(original->transform().LocalScale());
    copy.SetActive(true);
    return &copy;
}

bool Playing() {
    return GameData::GameState == GameState::Playing;
}

} // namespace

void MenuMissions::ShowBadges(int32_t currentRank) {
    for (engine::Ref<engine::SceneObject>* badge : {&leftBadge, &rightBadge}) {
        if (engine::SceneObject* o = badge->Get()) {
            engine::Destroy(*o);
        }
        badge->Reset();
    }
    leftBadge = BadgeCopy(currentRank + 1, LeftBadgeParent);
    rightBadge = BadgeCopy(std::min(currentRank + 2, Mission::RankCount + 1), RightBadgeParent);
}

void MenuMissions::SetMultiplierText(int32_t currentRank) {
    ShowBadges(currentRank);
    const std::string level = NumberFormat::Plain(currentRank + 1);
    SetText(CurrentLevel, level);
    SetText(CurrentLevelBack, level);
    const std::string next =
        currentRank + 1 < Mission::RankCount ? NumberFormat::Plain(currentRank + 2) : "";
    SetText(NextLevel, next);
    SetText(NextLevelBack, next);
    const int32_t multiplier = Mission::CurrentMultiplier + 1;
    SetText(CurrentMultiplier, fmt::format("x{0} multiplier", multiplier));
    SetText(NextMultiplier,
            fmt::format("x{0} multiplier", MenuMissionsComplete::MultiplierAtRank(currentRank)));
    SetText(CurrentMultiplierStar, fmt::format("x{0}", multiplier));
    const Mission::Rank& rank = RankAt(Mission::CurrentRank);
    const bool raises = rank.Reward == Mission::RankRewards::Multiplier;
    SetText(NextMultiplierStar, fmt::format("x{0}", multiplier + (raises ? 1 : 0)));
    SetText(NextRankCoinAmount, NumberFormat::Plain(rank.CoinReward));
    SetText(ProgressToNext, fmt::format("{0}/{1}", Mission::StarsInRank, rank.StarsInLevel));
    UpdateCoinGem();
}

float MenuMissions::BarFill() const {
    const engine::Sprite* bar = XPBarFill.Get();
    return bar ? bar->transform().LocalScale().x : 0;
}

void MenuMissions::SetBarFill(float fill) {
    if (engine::Sprite* bar = XPBarFill.Get()) {
        const float y = bar->transform().LocalScale().y;
        bar->transform().SetLocalScale(Vec3(fill, y, y));
    }
}

// A rank that asks for no stars shows an empty bar.
void MenuMissions::SetBarFromRank() {
    const int32_t need = RankAt(Mission::CurrentRank).StarsInLevel;
    const float share =
        need > 0 ? static_cast<float>(Mission::StarsInRank) / static_cast<float>(need) : 0;
    SetBarFill(std::clamp(share, 0.0f, 1.0f) * XP_BAR_MAX_FILL);
}

void MenuMissions::StartNextQueued() {
    if (CoroutineQueue.empty() || runningCoroutine) {
        return;
    }
    engine::Routine next = std::move(CoroutineQueue.front());
    CoroutineQueue.pop_front();
    StartRoutine(std::move(next));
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

// The bar's fill for the stars, and the stars carried over into the next rank. Unlike the
// results screen, an empty target is not snapped to: the bar moves there.
float MenuMissions::BarTarget(int32_t& stars, int32_t missionCurrentStars,
                              int32_t currentRank) const {
    const int32_t need = std::max(1, RankAt(currentRank).StarsInLevel);
    const int32_t have = missionCurrentStars + stars;
    if (need < have) {
        stars = have - need;
        return XP_BAR_MAX_FILL;
    }
    stars = 0;
    return static_cast<float>(have) / static_cast<float>(need) * XP_BAR_MAX_FILL;
}

engine::Routine MenuMissions::UpdateProgressBar(int32_t stars, int32_t missionCurrentStars,
                                                int32_t currentRank) {
    if (engine::SceneObject* star = CurrentMultiplierStarObject.Get()) {
        star->transform().SetLocalScale(Vec3(1));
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
    return rank_bar::ScaleUpDown(std::move(object), targetScale, time);
}
