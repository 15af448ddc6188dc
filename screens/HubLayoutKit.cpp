/*
 * Builds the wallets, tab bar and title ribbon for the screens that share them, under the parent
 * the caller passes in. The wallets and the tab bar return their references in small structs, so
 * the caller can wire the clicks; no handler is attached here.
 */
#include "screens/HubLayoutKit.h"

#include "screens/ScreenKit.h"
#include "screens/WalletLayout.h"

namespace {

using engine::Vec2;
using K = ScreenKit;
using H = HubLayoutKit;

constexpr Vec2 kTabSize{0.34f, 0.15f};
constexpr Vec2 kBackSize{0.15f, 0.15f};
constexpr float kTabStep = 0.36f;

// Makes one tab: a node holding a button, with the icon and label under the button. The outer node
// lets a tab be switched off as a whole, as BuildTabBar does for achievements. The lit state is
// just the choice of frame, so it stays as built.
H::Tab MakeTab(engine::Transform& bottom, const std::string& name, const std::string& label,
               std::string_view icon, float x, bool lit) {
    engine::SceneObject& object = K::Node(bottom, name + "Object", {x, H::TabY});
    engine::Button& button = K::PictureButton(
        object.transform(), name, "Hub", lit ? "TabLit" : "TabIdle", {0, 0}, H::Face, kTabSize);
    K::Picture(button.transform(), name + "Icon", "Hub", icon, {0, 0.022f}, H::Face + 2,
               {0.075f, 0.075f});
    K::Label(button.transform(), name + "Label", label, {.size = 0.036f, .maxWidth = 0.3f},
             {0, -0.045f}, H::Text);
    return {object, button};
}

} // namespace

H::Wallets HubLayoutKit::BuildWallets(engine::Transform& top) {
    Wallets w;
    // Build returns the amount label and fills the button reference passed as its last argument.
    w.coinAmount = WalletLayout::Build(top, "Coins", "Coins", {-0.27f, -0.085f}, 0.42f, "Common",
                                       "Coin", w.coins);
    w.gemAmount = WalletLayout::Build(top, "Gems", "Gems", {0.28f, -0.085f}, 0.34f, "Menu",
                                      "IconGem", w.gems);
    return w;
}

H::TabBar HubLayoutKit::BuildTabBar(engine::Transform& bottom, int current) {
    TabBar bar;
    engine::SceneObject& back = K::Node(bottom, "BackObject", {-0.46f, TabY});
    bar.back = {back, K::PictureButton(back.transform(), "Back", "Hub", "ButtonBack", {0, 0}, Face,
                                       kBackSize)};
    // The tabs stand at -0.1, 0.26 and 0.62. A current value other than 0 or 1 lights none of
    // them.
    bar.missions = MakeTab(bottom, "Missions", "MISSIONS", "IconMissions", -0.1f, current == 0);
    bar.daily =
        MakeTab(bottom, "DailyTask", "DAILY WORD", "IconDaily", -0.1f + kTabStep, current == 1);
    bar.achievements =
        MakeTab(bottom, "Achievements", "ACHIEVEMENTS", "IconTrophy", -0.1f + 2 * kTabStep, false);
    bar.achievements.object->SetActive(false);
    return bar;
}

void HubLayoutKit::Ribbon(engine::Transform& parent, const std::string& title, Vec2 at) {
    K::Picture(parent, "Ribbon", "Popups", "RibbonGold", at, Face, {0.78f, 0.15f});
    K::Label(parent, "Title", title, {.size = 0.062f, .maxWidth = 0.58f}, {at.x, at.y + 0.008f},
             Text);
}
