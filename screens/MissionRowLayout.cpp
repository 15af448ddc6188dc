/*
 * Lays out one mission row and stores references to its parts in the caller's MissionTabObject.
 * Text and stars share the left of the card, while the skip button and the completed stamp share a
 * column on the right. Texts start empty and the stars and stamp start hidden, to be set when the
 * row is given a mission.
 */
#include "screens/MissionRowLayout.h"

#include "progression/MissionTabObject.h"
#include "screens/ScreenKit.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using K = ScreenKit;

constexpr Vec2 kStarsSize{0.17f, 0.05f};
constexpr Vec2 kSkipSize{0.19f, 0.085f};
// Half the width of the right column: the button is centred this far from the card's edge, and the
// text gives up twice as much.
constexpr float kRightColumn = 0.13f;
constexpr float kMargin = 0.035f;
// The description takes the upper two lines; progress and stars share the line beneath.
constexpr float kDescriptionLine = 0.026f;
constexpr float kBottomLine = -0.048f;
constexpr float kLineSpacing = 0.9f;

} // namespace

// Call it once for each row object, since the stars are appended to row.Stars. The caller's depth
// is the card's; the parts use up to three above it.
void MissionRowLayout::Build(engine::Transform& parent, int index, Vec2 at, float width,
                             MissionTabObject& row, int depth) {
    const std::string name = fmt::format("MissionTab{}", index);
    engine::SceneObject& root = K::Node(parent, name, at);
    row.ParentObject = root;
    engine::Transform& r = root.transform();
    K::Picture(r, name + "Card", "Missions", "MissionRow", {0, 0}, depth, {width, Height});
    const float left = -width / 2 + kMargin;
    // For a width of 1, text starts at -0.465 and is 0.705 wide, so it ends at 0.24, where the
    // right column begins. The stars are set flush with that end, centred at 0.155.
    const float textWidth = width - 2 * kRightColumn - kMargin;
    const float starsX = left + textWidth - kStarsSize.x / 2;
    // Four pictures lie on the same spot, one for each level, with level n at Stars[n - 1]. All
    // start hidden, because more than one showing would overlap.
    for (int level = 1; level <= 4; ++level) {
        engine::Sprite& stars = K::Picture(r, fmt::format("{}Stars{}", name, level), "Missions",
                                           fmt::format("MissionLevel{}", level),
                                           {starsX, kBottomLine}, depth + 1, kStarsSize);
        stars.object().SetActive(false);
        row.Stars.emplace_back(stars.object());
    }
    row.Description = K::Label(r, name + "Description", "",
                               {.size = 0.037f,
                                .color = K::Ink,
                                .alignment = engine::TextAlignment::Left,
                                .anchor = engine::TextAnchor::MiddleLeft,
                                .maxWidth = textWidth,
                                .maxLines = 2,
                                .outlined = false},
                               {left, kDescriptionLine}, depth + 2);
    row.Description->SetLineSpacing(kLineSpacing);
    // Narrower than the description by the stars and a gap of 0.02: at width 1 it ends at 0.05 and
    // the stars begin at 0.07.
    row.Progress = K::Label(r, name + "Progress", "",
                            {.size = 0.032f,
                             .color = K::Gold,
                             .alignment = engine::TextAlignment::Left,
                             .anchor = engine::TextAnchor::MiddleLeft,
                             .maxWidth = textWidth - kStarsSize.x - 0.02f,
                             .digits = true},
                            {left, kBottomLine}, depth + 2);
    const float x = width / 2 - kRightColumn;
    engine::SceneObject& skip = K::Node(r, name + "SkipMission", {x, -0.012f});
    row.SkipMission = skip;
    row.SkipMissionButton =
        K::PictureButton(skip.transform(), fmt::format("MissionTabs[{}].SkipMissionButton", index),
                         "Missions", "ButtonSkip", {0, 0}, depth + 1, kSkipSize);
    engine::Sprite& stamp = K::Picture(r, name + "CompleteMission", "Missions", "CompleteStamp",
                                       {x, 0.04f}, depth + 1, {0.07f, 0.07f});
    row.CompleteMission = stamp.object();
    stamp.object().SetActive(false);
    // Hangs from the row and not from the SkipMission node, so switching that node off does not
    // hide this text; it has its own reference in row.Skip.
    row.Skip = K::Label(r, name + "SkipText", "SKIP",
                        {.size = 0.036f, .maxWidth = kSkipSize.x - 0.04f}, {x, -0.014f}, depth + 3);
}
