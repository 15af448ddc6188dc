/*
 * Builds the MissionBadges component and the hidden pictures it refers to. Each band becomes one
 * Badge, holding its picture and the full list of ranks that use it, while the picture for ranks
 * past the bands is kept apart in MoreComingSoon.
 */
#include "screens/MissionBadgesLayout.h"

#include "progression/MissionBadges.h"
#include "screens/ScreenKit.h"

#include <array>
#include <fmt/format.h>

namespace {

constexpr engine::Vec2 kBadgeSize{0.2f, 0.18f};
constexpr int kDepth = 25;

// Both ends belong to the band. Bands must follow on without gap or overlap, or a rank would have
// no badge or two.
struct Band {
    int first;
    int last;
};

// The rank numbers, from 1, of RankBadge01 to RankBadge10.
constexpr std::array<Band, 10> kBands{{{1, 5},
                                       {6, 10},
                                       {11, 15},
                                       {16, 20},
                                       {21, 25},
                                       {26, 30},
                                       {31, 35},
                                       {36, 55},
                                       {56, 75},
                                       {76, 99}}};

// The frame name also names the object.
engine::Ref<engine::SceneObject> Template(engine::Transform& holder, const std::string& frame) {
    return ScreenKit::Picture(holder, frame, "Missions", frame, {0, 0}, kDepth, kBadgeSize)
        .object();
}

} // namespace

MissionBadges& MissionBadgesLayout::Build() {
    engine::SceneObject& object = ScreenKit::Node(ScreenKit::Root().transform(), "MissionBadges");
    MissionBadges& badges = object.AddComponent<MissionBadges>();
    engine::SceneObject& holder = ScreenKit::Node(object.transform(), "BadgeTemplates");
    for (size_t i = 0; i < kBands.size(); ++i) {
        MissionBadges::Badge badge;
        // The index counts from 0 and the frames from 1, so band 0 takes RankBadge01 and band 9
        // takes RankBadge10.
        badge.BadgeIcon = Template(holder.transform(), fmt::format("RankBadge{:02}", i + 1));
        for (int rank = kBands[i].first; rank <= kBands[i].last; ++rank) {
            badge.LevelsShownAt.push_back(rank);
        }
        badges.AllBadges.push_back(std::move(badge));
    }
    badges.MoreComingSoon = Template(holder.transform(), "RankBadgeMoreComingSoon");
    // Only the holder is switched off; the templates keep their own active flag, so the holder
    // alone hides them.
    holder.SetActive(false);
    return badges;
}
