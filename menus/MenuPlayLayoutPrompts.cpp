// The heads-up display's glider meter, tutorial prompt, glide prompts and drop-down notification.
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuLayoutKit.h"
#include "menus/MenuPlay.h"
#include "menus/MenuPlayLayout.h"

namespace {

using engine::Vec2;
using Kit = MenuLayoutKit;

// Bases of the order numbers given to pictures and labels. Parts that overlap add small offsets,
// such as kMeter + 1 for the fill over its trough, so offsets within one group must stay below the
// next group's base.
constexpr int kMeter = 30;
constexpr int kPrompt = 50;
constexpr int kNotice = 60;
// The side arrows stand this far out from the middle, clear of the rider's head below the hint.
constexpr float kSideArrowX = 150;

// The meter's marker moves GLIDER_BAR_MAX_Y of its own units over the fill's height: the meter is
// built at this scale, its pictures sized by its inverse.
constexpr float kFillPixels = 212;
constexpr float kTroughPixels = 220;
// The 1.5 is the marker's full travel in meter units, written out here, while the builders below
// read GLIDER_BAR_MAX_Y from the screen. The two have to agree, or the marker would no longer stop
// at the ends of the fill.
constexpr float kMeterScale = kFillPixels / (1.5f * MenuLayoutKit::PixelsPerUnit);

// Undoes the meter node's scale for sizes given in design pixels: 212 divided by the scale here
// and multiplied by it on the node is 212 again.
Vec2 MeterPixels(Vec2 designPixels) {
    return designPixels / kMeterScale;
}

// The drop-down panel is built larger than its parent's units, so that its rest place, 0.3 of
// them above the parent, lies above the view and its shown place below the counters.
constexpr float kNoticeScale = 1.25f;
constexpr float kNoticeParentY = 138;

void BuildMeterContent(MenuPlay& screen, engine::Transform& meter) {
    // Positions handed to the kit count downwards in pixels, while local positions count upwards
    // in units, hence the minus sign. The middle is half the travel above the marker's lowest
    // place.
    const float middle = -(screen.initGliderY + screen.GLIDER_BAR_MAX_Y / 2);
    const Vec2 centre{0, middle * Kit::PixelsPerUnit};
    Kit::Picture(meter, "Trough", "Hud", "GliderMeterTrough", centre, kMeter,
                 MeterPixels({36, kTroughPixels}));
    engine::Sprite& fill = Kit::Picture(meter, "Fill", "Hud", "GliderMeterFill", centre, kMeter + 1,
                                        MeterPixels({28, kFillPixels}));
    // The fill keeps its full size and shows only a part of itself. SetGliderMarker sets that part
    // from the same value that moves the marker, so both stay level.
    fill.SetMode(engine::SpriteMode::Filled);
    fill.SetFillMethod(engine::FillMethod::Vertical);
    fill.SetFillAmount(0);
    screen.GliderBarFill = fill;
    engine::Sprite& marker = Kit::Picture(meter, "FireEffect", "Hud", "GliderMarker", {0, 0},
                                          kMeter + 2, MeterPixels({56, 56}));
    // The lowest place is set in local units rather than through the kit, because SetGliderMarker
    // later adds the bar's height to this same initGliderY.
    marker.transform().SetLocalPosition({0, screen.initGliderY, 0});
    screen.FireEffect = marker.object();
    // The badge hangs 150 below the marker's lowest place. That offset is in the meter's own
    // pixels, so the node's scale shrinks or stretches it too.
    const float bottom = -screen.initGliderY * Kit::PixelsPerUnit;
    Kit::Picture(meter, "Badge", "Hud", "IconGlider", {0, bottom + 150}, kMeter + 2,
                 MeterPixels({56, 56}));
}

void BuildMeterTexts(MenuPlay& screen, engine::Transform& meter) {
    // Where the marker stands when the meter is full, turned into the kit's downward pixels, so a
    // smaller number lies higher.
    const float top = -(screen.initGliderY + screen.GLIDER_BAR_MAX_Y) * Kit::PixelsPerUnit;
    LabelStyle max{.size = 24 / kMeterScale, .color = Kit::Gold};
    engine::TextMesh& full =
        Kit::Label(meter, "MaxBoostText", "MAX!", max, {0, top - 210}, kMeter + 3);
    screen.MaxBoostText = full.object();
    // Stays hidden until UpdateGliderBar finds the power at 1.
    full.object().SetActive(false);
    // Anchored at its right edge, so the caption grows away from the bar however it wraps. Size
    // and width are divided by the meter's scale for the same reason as in MeterPixels.
    LabelStyle caption{.size = 17 / kMeterScale,
                       .alignment = engine::TextAlignment::Right,
                       .anchor = engine::TextAnchor::MiddleRight,
                       .maxWidth = 120 / kMeterScale,
                       .maxLines = 3};
    screen.GliderBarLabel = Kit::Label(meter, "GliderBarLabel", "TAP TO GET MORE GLIDE!", caption,
                                       {-90, top + 150}, kMeter + 3);
}

// Builds one prompt picture switched off and hands back its object, which the caller stores in the
// screen field that later shows and hides it.
engine::SceneObject& Hint(engine::Transform& parent, const char* name, const char* frame, Vec2 at,
                          float scale) {
    engine::Sprite& hint = Kit::Picture(parent, name, "Hud", frame, at, kPrompt);
    hint.transform().SetLocalScale(engine::Vec3(scale));
    hint.object().SetActive(false);
    return hint.object();
}

} // namespace

void MenuPlayLayout::BuildGlider(MenuPlay& screen, engine::Transform& panel) {
    engine::SceneObject& side = Kit::Anchored(panel, "GliderSide", engine::AnchorEdge::Right);
    engine::SceneObject& meter = Kit::Node(side.transform(), "GliderBarObject", {-38, -40});
    // Everything beneath this node is sized for this scale. Changing it here alone would resize
    // the pictures and texts and alter the marker's travel on screen.
    meter.transform().SetLocalScale(engine::Vec3(kMeterScale));
    screen.GliderBarObject = meter;
    BuildMeterContent(screen, meter.transform());
    BuildMeterTexts(screen, meter.transform());
    // ShowGliderMeter switches the meter on. While it is hidden, TapGlider ignores taps.
    meter.SetActive(false);
}

void MenuPlayLayout::BuildTutorial(MenuPlay& screen, engine::Transform& panel) {
    engine::SceneObject& top = Kit::Anchored(panel, "Tutorial", engine::AnchorEdge::Top);
    engine::SceneObject& holder = Kit::Node(top.transform(), "tutorial", {0, 330});
    screen.tutorial = holder;
    Kit::Picture(holder.transform(), "Backing", "Hud", "HintPanel", {0, 0}, kPrompt, {330, 64});
    screen.tutorialText = Kit::Label(holder.transform(), "tutorialText", "",
                                     {.size = 30, .maxWidth = 300}, {0, -2}, kPrompt + 1);
    // The hints are children of the tutorial holder, so hiding the holder hides them as well. Up,
    // down and tap share one place, which works because ShowHint leaves at most one hint on.
    engine::Transform& t = holder.transform();
    screen.TutorialLeftArrow =
        Hint(t, "TutorialLeftArrow", "HintArrowLeft", {-kSideArrowX, 150}, 1);
    screen.TutorialRightArrow =
        Hint(t, "TutorialRightArrow", "HintArrowRight", {kSideArrowX, 150}, 1);
    screen.TutorialUpArrow = Hint(t, "TutorialUpArrow", "HintArrowUp", {0, 150}, 1);
    screen.TutorialDownArrow = Hint(t, "TutorialDownArrow", "HintArrowDown", {0, 150}, 1);
    screen.FingerTap = Hint(t, "FingerTap", "HintTap", {0, 150}, 1);
    holder.SetActive(false);
}

void MenuPlayLayout::BuildGlidePrompts(MenuPlay& screen, engine::Transform& panel) {
    engine::SceneObject& middle = Kit::Anchored(panel, "GlidePrompts", engine::AnchorEdge::Center);
    // This node stays active, so each of the four prompts is switched by itself. Tap and tilt
    // share their places; the side versions are half the size of the centre ones, 0.6 against 1.2.
    engine::Transform& t = middle.transform();
    screen.TapGliderCenter = Hint(t, "TapGliderCenter", "HintTap", {0, -110}, 1.2f);
    screen.TiltGliderCenter = Hint(t, "TiltGliderCenter", "HintTilt", {0, -110}, 1.2f);
    screen.TapGliderSide = Hint(t, "TapGliderSide", "HintTap", {-200, 60}, 0.6f);
    screen.TiltGliderSide = Hint(t, "TiltGliderSide", "HintTilt", {-200, 60}, 0.6f);
}

void MenuPlayLayout::BuildNotification(MenuPlay& screen, engine::Transform& panel) {
    engine::SceneObject& top = Kit::Anchored(panel, "Notifications", engine::AnchorEdge::Top);
    engine::SceneObject& parent =
        Kit::Node(top.transform(), "NotificationParent", {0, kNoticeParentY});
    parent.transform().SetLocalScale(engine::Vec3(kNoticeScale));
    engine::SceneObject& note = Kit::Node(parent.transform(), "NotificationObject");
    // The rest place is in the parent's scaled units, so a height of 0.3 comes out as 0.3 * 1.25 =
    // 0.375 outside the parent. ResetNotifications and the closing slide return the panel to this
    // same position.
    note.transform().SetLocalPosition(screen.OrigNotificationPos);
    screen.NotificationObject = note;
    engine::Transform& t = note.transform();
    Kit::Picture(t, "Backing", "Hud", "NotificationPanel", {0, 0}, kNotice, {272, 64});
    Kit::Picture(t, "Icon", "Hud", "IconNotice", {-106, 0}, kNotice + 1)
        .transform()
        .SetLocalScale(engine::Vec3(0.8f));
    // The title and the two word labels occupy the same spot. Each queued notice leaves either the
    // title or the words empty, so they don't show through each other.
    LabelStyle title{.size = 19, .color = Kit::Ink, .outlined = false, .maxWidth = 196};
    screen.NotificationTitle = Kit::Label(t, "NotificationTitle", "", title, {14, -1}, kNotice + 2);
    // Left anchoring lets PlaceWord start both word labels at one x, so their first letters
    // coincide.
    LabelStyle word{.size = 28, .color = Kit::Faint, .anchor = engine::TextAnchor::MiddleLeft};
    screen.WordBlack = Kit::Label(t, "WordBlack", "", word, {14, -1}, kNotice + 2);
    // Only the colour changes between the two labels. A different size or anchor would stop the
    // collected letters from covering the same letters of the whole word.
    word.color = engine::colors::kWhite;
    screen.WordWhite = Kit::Label(t, "WordWhite", "", word, {14, -1}, kNotice + 3);
}
