/*
 * Fills the rank display of either missions screen and works out its bar values. ShowRank writes
 * the texts and swaps the badges; BarTarget, SettledShare and MultiplierAtRank are arithmetic over
 * the Mission rank table; NextQueued hands out waiting bar animations. The templates reach a
 * screen through its field names, so both screens must name those fields alike.
 */
#include "screens/RankPanel.h"

#include "engine/scene/World.h"
#include "menus/NumberFormat.h"
#include "menus/RefSetters.h"
#include "progression/Mission.h"
#include "progression/MissionBadges.h"
#include "screens/MenuMissions.h"
#include "screens/MenuMissionsComplete.h"

#include <algorithm>
#include <fmt/format.h>

namespace rank_panel {

namespace {

using engine::Vec3;
using ref_setters::SetText;

constexpr int32_t kLastRank = Mission::RankCount - 1;

// Clamps, so an index below 0 or past the table reads the first or last rank.
const Mission::Rank& RankAt(int32_t index) {
    return Mission::Ranks[static_cast<size_t>(std::clamp(index, 0, kLastRank))];
}

// Levels count from 1, one above the rank index. Without the badge set, the original or the parent
// it returns null and that side stays empty. The copy is switched on, so an inactive original
// still gives a visible badge.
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

// The badges of the shown rank index and the next, in place of those shown before.
template <class Screen> void ShowBadges(Screen& screen, int32_t currentRank) {
    // Earlier copies are destroyed first, or each refresh would stack another badge on the parent.
    for (engine::Ref<engine::SceneObject>* badge : {&screen.leftBadge, &screen.rightBadge}) {
        if (engine::SceneObject* o = badge->Get()) {
            engine::Destroy(*o);
        }
        badge->Reset();
    }
    screen.leftBadge = BadgeCopy(currentRank + 1, screen.LeftBadgeParent);
    screen.rightBadge =
        BadgeCopy(std::min(currentRank + 2, Mission::RankCount + 1), screen.RightBadgeParent);
}

} // namespace

template <class Screen> void ShowRank(Screen& screen, int32_t currentRank) {
    ShowBadges(screen, currentRank);
    const std::string level = NumberFormat::Plain(currentRank + 1);
    SetText(screen.CurrentLevel, level);
    SetText(screen.CurrentLevelBack, level);
    // Index 0 shows 1 and 2; the last rank has no next number, so its text is empty.
    const std::string next =
        currentRank + 1 < Mission::RankCount ? NumberFormat::Plain(currentRank + 2) : "";
    SetText(screen.NextLevel, next);
    SetText(screen.NextLevelBack, next);
    const int32_t multiplier = Mission::CurrentMultiplier + 1;
    SetText(screen.CurrentMultiplier, fmt::format("x{0} multiplier", multiplier));
    SetText(screen.NextMultiplier, fmt::format("x{0} multiplier", MultiplierAtRank(currentRank)));
    SetText(screen.CurrentMultiplierStar, fmt::format("x{0}", multiplier));
    const Mission::Rank& rank = RankAt(Mission::CurrentRank);
    // With a CurrentMultiplier of 2 the star shows x3, and the next star x4 if the settled rank's
    // reward is a multiplier, else x3.
    const bool raises = rank.Reward == Mission::RankRewards::Multiplier;
    SetText(screen.NextMultiplierStar, fmt::format("x{0}", multiplier + (raises ? 1 : 0)));
    SetText(screen.NextRankCoinAmount, NumberFormat::Plain(rank.CoinReward));
    SetText(screen.ProgressToNext, fmt::format("{0}/{1}", Mission::StarsInRank, rank.StarsInLevel));
    screen.UpdateCoinGem();
}

template <class Screen> float BarFill(const Screen& screen) {
    const engine::Sprite* bar = screen.XPBarFill.Get();
    return bar ? bar->transform().LocalScale().x : 0;
}

template <class Screen> void SetBarFill(Screen& screen, float fill) {
    if (engine::Sprite* bar = screen.XPBarFill.Get()) {
        // Only x carries the fill; y is read back and reused so the bar keeps its height.
        const float y = bar->transform().LocalScale().y;
        bar->transform().SetLocalScale(Vec3(fill, y, y));
    }
}

// With 3 stars held, 4 more and 5 needed, have is 7: the bar goes full and 2 stay in stars.
// Exactly 5 also fills the bar but leaves 0. The need is taken as at least 1, which keeps the
// division from being by zero.
float BarTarget(int32_t& stars, int32_t missionCurrentStars, int32_t currentRank, float fullFill) {
    const int32_t need = std::max(1, RankAt(currentRank).StarsInLevel);
    const int32_t have = missionCurrentStars + stars;
    if (need < have) {
        stars = have - need;
        return fullFill;
    }
    stars = 0;
    return static_cast<float>(have) / static_cast<float>(need) * fullFill;
}

float SettledShare() {
    const int32_t need = RankAt(Mission::CurrentRank).StarsInLevel;
    return need > 0 ? static_cast<float>(Mission::StarsInRank) / static_cast<float>(need) : 0;
}

int32_t MultiplierAtRank(int32_t rankIndex) {
    const int32_t last = std::clamp(rankIndex, 0, kLastRank);
    int32_t multiplier = 1;
    // Starts from 1 and counts the multiplier rewards up to and including the index, so two of
    // them give 3.
    for (int32_t i = 0; i <= last; ++i) {
        if (Mission::Ranks[static_cast<size_t>(i)].Reward == Mission::RankRewards::Multiplier) {
            ++multiplier;
        }
    }
    return multiplier;
}

// Nothing is returned, and the queue is left alone, while an animation runs; the caller keeps
// track of that itself.
std::optional<engine::Routine> NextQueued(std::deque<engine::Routine>& queue, bool running) {
    if (queue.empty() || running) {
        return std::nullopt;
    }
    engine::Routine next = std::move(queue.front());
    queue.pop_front();
    return next;
}

// The template bodies are in this file, so a further screen type needs its own lines here or it
// will not link.
template void ShowRank(MenuMissions&, int32_t);
template void ShowRank(MenuMissionsComplete&, int32_t);
template float BarFill(const MenuMissions&);
template float BarFill(const MenuMissionsComplete&);
template void SetBarFill(MenuMissions&, float);
template void SetBarFill(MenuMissionsComplete&, float);

} // namespace rank_panel
