/*
 * Builds the display's objects in code and hands their references to a MenuPlay component, which
 * drives them during a run. Build creates the screen and its panel, lets each part fill in its own
 * fields of the component, and registers the screen with the manager last. The parts hang from
 * anchored nodes, so their offsets are measured from a corner or edge of the panel. The bars, the
 * event frames and the countdown are set up in the exact form that MenuPlay's scaling, indexing
 * and digit code expects.
 */
#include "menus/MenuPlayLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuLayoutKit.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"

namespace {

using engine::Vec2;
using Kit = MenuLayoutKit;

// Depths of the display: backings, then their texts.
constexpr int kBar = 10;
constexpr int kBarText = 14;
// Badges lie above the bar texts, and a badge's own text above the badge.
constexpr int kBadge = 16;
constexpr int kBadgeText = 18;
constexpr int kCountdown = 40;

// Also the reference height for the caps: BuildBar scales kCap by a bar's height over this one.
constexpr float kScoreHeight = 52;
constexpr float kCoinHeight = 42;
// The width of one character of the bars' texts, which the centre is stretched by.
constexpr float kScoreCharacter = 19;
constexpr float kCoinCharacter = 17;
constexpr float kRightMargin = 18;
// Cap width at the score bar's height. The coin bar's is 28 * 42 / 52, about 22.6.
constexpr float kCap = 28;

// What differs between the score and coin bars. The character width has to suit the text size,
// because the centre grows by that width for each character.
struct BarLook {
    float y;
    float height;
    float character;
    float textSize;
    float textRight; // from the bar's right end
    engine::Color colour;
};

// A bar that grows to the left from its right end: the centre's pivot is its right edge, the
// left cap's its own right edge, so that it sits at the centre's left end.
MenuPlay::ScalingScoreBar BuildBar(engine::Transform& parent, const std::string& name,
                                   const BarLook& look) {
    // Scaling the cap width with the height keeps the caps' proportions on a lower bar.
    const float scale = look.height / kScoreHeight;
    const float capWidth = kCap * scale;
    const float right = -kRightMargin;
    MenuPlay::ScalingScoreBar bar;
    bar.BarRight = Kit::Picture(parent, name + "Right", "Hud", "ScoreBarRight",
                                {right - capWidth / 2, look.y}, kBar, {capWidth, look.height});
    // The centre is made one character wide, so the x scale that ScaleIt sets counts in
    // characters. On the score bar its right edge is at -18 - 28 = -46, and a lone 0 makes it 2.66
    // * 19, about 50.5 wide.
    bar.BarCenter = Kit::Picture(parent, name + "Center", "Hud", "ScoreBarCenter",
                                 {right - capWidth, look.y}, kBar, {look.character, look.height});
    bar.BarCenter->SetPivot({1, 0.5f});
    bar.BarLeft =
        Kit::Picture(parent, name + "Left", "Hud", "ScoreBarLeft",
                     {right - capWidth - look.character, look.y}, kBar, {capWidth, look.height});
    // ScaleIt places the cap by this right-edge pivot. With a centred pivot half of the cap would
    // overlap the centre.
    bar.BarLeft->SetPivot({1, 0.5f});
    LabelStyle style{.size = look.textSize, .color = look.colour};
    // Right-aligned text keeps its last digit in place and grows leftwards along with the bar.
    style.anchor = engine::TextAnchor::MiddleRight;
    style.digits = true;
    bar.Score = Kit::Label(parent, name + "Text", "0", style, {right - look.textRight, look.y - 2},
                           kBarText);
    return bar;
}

// The multiplier rides on the score bar's left end, turned a little anticlockwise.
void BuildMultiplier(MenuPlay& screen) {
    // As a child of the left cap the badge follows every move ScaleIt makes. The cap is moved but
    // not stretched there, so the badge keeps its shape. ScalingScore must already be built, since
    // its cap is used here without a null check.
    engine::Transform& cap = screen.ScalingScore.BarLeft->transform();
    engine::SceneObject& badge = Kit::Node(cap, "Multiplier", {-24, -2});
    badge.transform().SetLocalEulerAngles({0, 0, 7});
    Kit::Picture(badge.transform(), "MultiplierBadge", "Hud", "MultiplierBadge", {0, 0}, kBadge);
    LabelStyle style{.size = 29, .digits = true, .maxWidth = 64};
    screen.ScoreMultiplierText =
        Kit::Label(badge.transform(), "MultiplierText", "x1", style, {0, -3}, kBadgeText);
}

void BuildPauseButton(MenuPlay& screen, engine::Transform& topLeft) {
    engine::Button& pause =
        Kit::PictureButton(topLeft, "PauseButton", "Hud", "ButtonPause", {48, 54}, kBar);
    screen.PauseButton = pause;
}

} // namespace

void MenuPlayLayout::BuildTop(MenuPlay& screen, engine::Transform& panel) {
    engine::SceneObject& topLeft = Kit::Anchored(panel, "TopLeft", engine::AnchorEdge::TopLeft);
    BuildPauseButton(screen, topLeft.transform());
    engine::SceneObject& topRight = Kit::Anchored(panel, "TopRight", engine::AnchorEdge::TopRight);
    screen.ScalingScore =
        BuildBar(topRight.transform(), "Score",
                 {50, kScoreHeight, kScoreCharacter, 35, 16, engine::colors::kWhite});
    // The same label serves as the score text and as the one the bar measures, so whatever Update
    // writes also sets the bar's width. The coin bar is wired in the same way.
    screen.ScoreText = screen.ScalingScore.Score;
    BuildMultiplier(screen);
    // The larger right inset of 44 ends the digits at -62 and leaves room for the coin icon,
    // centred at -37.
    screen.CoinScore = BuildBar(topRight.transform(), "Coins",
                                {107, kCoinHeight, kCoinCharacter, 28, 44, Kit::Gold});
    screen.CoinText = screen.CoinScore.Score;
    engine::Sprite& coin = Kit::Picture(topRight.transform(), "CoinIcon", "Common", "Coin",
                                        {-kRightMargin - 19, 107}, kBadge);
    coin.transform().SetLocalScale(engine::Vec3(0.8f));
    BuildEventCounter(screen, topRight.transform());
}

void MenuPlayLayout::BuildEventCounter(MenuPlay& screen, engine::Transform& topRight) {
    engine::SceneObject& counter = Kit::Node(topRight, "EventCounter", {-72, 154});
    screen.eventCounter = counter;
    Kit::Picture(counter.transform(), "Backing", "Common", "Pill", {0, 0}, kBar, {108, 38});
    screen.eventIcon =
        Kit::Picture(counter.transform(), "Token", "Hud", "EventToken1", {-36, 0}, kBadge);
    screen.eventIcon->transform().SetLocalScale(engine::Vec3(0.9f));
    LabelStyle style{.size = 24, .digits = true, .maxWidth = 60};
    screen.eventCoinText =
        Kit::Label(counter.transform(), "Tokens", "0", style, {12, -2}, kBarText);
    // Ids 68 to 72: any other event, then events 4, 2, 3 and 1.
    screen.EventSpriteFrames = {"EventToken5", "EventToken4", "EventToken2", "EventToken3",
                                "EventToken1"};
    // Starts hidden; ShowEventCounter turns it on when an event is active.
    counter.SetActive(false);
}

void MenuPlayLayout::BuildCountdown(MenuPlay& screen, engine::Transform& panel) {
    engine::SceneObject& top = Kit::Anchored(panel, "Countdown", engine::AnchorEdge::Top);
    // The digit starts three times its size: the caption keeps clear of it even then.
    screen.ResumeLabel = Kit::Label(top.transform(), "ResumeLabel", "GET READY!",
                                    {.size = 34, .maxWidth = 300}, {0, 150}, kCountdown);
    // The digit hangs under the caption, so hiding ResumeLabel hides the digit and its burst too.
    // The burst is a sibling of the digit's label, not its child, so the tween on the label leaves
    // the burst's size alone.
    engine::SceneObject& digit = Kit::Node(screen.ResumeLabel->transform(), "Digit", {0, 215});
    engine::Sprite& burst =
        Kit::Picture(digit.transform(), "Burst", "Hud", "CountdownBurst", {0, 6}, kCountdown - 1);
    burst.transform().SetLocalScale(engine::Vec3(0.75f));
    screen.ResumeCountdownLabel = Kit::Label(digit.transform(), "ResumeCountdownLabel", "3",
                                             {.size = 120, .digits = true}, {0, 0}, kCountdown + 2);
    // A big digit takes a thinner outline than the body text's, or it reads as a blob.
    screen.ResumeCountdownLabel->SetOutline(Kit::Ink, 0.07f);
    screen.ResumeCountdownLabel->SetShadow({0, -0.05f});
    // Both labels are switched separately, here and in MenuPlay. The digit needs its own flag on
    // as well as the caption's before it can be seen.
    screen.ResumeLabel->object().SetActive(false);
    screen.ResumeCountdownLabel->object().SetActive(false);
}

void MenuPlayLayout::Build(NMenuManager& manager) {
    engine::SceneObject& object = Kit::ScreenObject("MenuPlay");
    MenuPlay& screen = object.AddComponent<MenuPlay>();
    engine::SceneObject& panel = Kit::Panel(object);
    // The panel is set on the screen before the parts are built, and each part is placed under it,
    // so showing or hiding the panel covers them all.
    screen.Panel = panel;
    BuildTop(screen, panel.transform());
    BuildSlots(screen, panel.transform());
    BuildConsumables(screen, panel.transform());
    BuildGlider(screen, panel.transform());
    BuildTutorial(screen, panel.transform());
    BuildGlidePrompts(screen, panel.transform());
    BuildNotification(screen, panel.transform());
    BuildCountdown(screen, panel.transform());
    manager.MenuPlay = screen;
}
