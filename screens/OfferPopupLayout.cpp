/*
 * Builds the scene objects of the two offer popups and stores them in the popups' fields. Each
 * builder makes the screen, component and panel, then calls Fill for the shared card, reward tiles
 * and buy button, and last adds labels of its own. Fill must come before those extras, since it
 * sets the Holder they are parented to.
 */
#include "screens/OfferPopupLayout.h"

#include "screens/MenuDaredevilPopup.h"
#include "screens/MenuSantaPopup.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"

#include <array>

namespace {

using engine::Vec2;
using K = ScreenKit;
using S = StoreKit;

constexpr Vec2 kCardSize{0.98f, 1.12f};
constexpr Vec2 kTileSize{0.27f, 0.27f};
constexpr float kTileStep = 0.3f;

struct Reward {
    const char* name;
    const char* atlas;
    const char* icon;
    const char* amount;
};

// Display texts only; nothing is paid from these amounts. The order must match slots in Fill,
// which pairs the two by index.
constexpr std::array<Reward, 5> kRewards{{
    {"CoinReward", "Shop", "IconCoinStack", "50,000"},
    {"GemReward", "Shop", "IconGemPile", "25"},
    {"HelmetReward", "Shop", "IconHelmet", "x10"},
    {"RocketReward", "Shop", "IconBonusBlast", "x5"},
    {"HelicopterReward", "Shop", "IconSuperBoost", "x5"},
}};

// Tile, icon and amount hang under one node, so the popup gets a single handle for the whole
// reward. The icon sits one depth step above its tile.
engine::SceneObject& RewardTile(engine::Transform& card, const Reward& reward, Vec2 at) {
    engine::SceneObject& tile = K::Node(card, reward.name, at);
    engine::Transform& t = tile.transform();
    K::Picture(t, std::string(reward.name) + "Tile", "Popups", "PanelInset", {0, 0}, S::FaceDepth,
               kTileSize);
    K::Picture(t, std::string(reward.name) + "Icon", reward.atlas, reward.icon, {0, 0.025f},
               S::FaceDepth + 1, {0.15f, 0.15f});
    K::Label(t, std::string(reward.name) + "Amount", reward.amount,
             {.size = 0.042f, .color = K::Gold, .maxWidth = 0.24f, .digits = true}, {0, -0.085f},
             S::TextDepth);
    return tile;
}

void Fill(OfferPopup& popup, engine::Transform& panel, const std::string& title, float rewardsY) {
    popup.RequiresShadowBackground = true;
    engine::SceneObject& holder = S::PopupCard(panel, title, kCardSize, popup.CloseButton);
    popup.Holder = holder;
    engine::Transform& h = holder.transform();
    std::array<engine::Ref<engine::SceneObject>*, 5> slots{&popup.CoinReward, &popup.GemReward,
                                                           &popup.HelmetReward, &popup.RocketReward,
                                                           &popup.HelicopterReward};
    for (size_t i = 0; i < kRewards.size(); ++i) {
        // Two tiles above three, each row centred: with a step of 0.3 the top row lies at x -0.15
        // and 0.15, the lower at -0.3, 0 and 0.3, one step further down. A rewardsY of 0.26 puts
        // the lower row at -0.04.
        const bool top = i < 2;
        const float x = top ? (static_cast<float>(i) - 0.5f) * kTileStep
                            : (static_cast<float>(i) - 3.0f) * kTileStep;
        *slots[i] = RewardTile(h, kRewards[i], {x, rewardsY - (top ? 0 : kTileStep)});
    }
    engine::Button& buy =
        S::WideButton(h, "BuyButton", "ButtonGreen", "", {0, -0.43f}, {0.5f, 0.14f}, "Common");
    popup.BuyButton = buy;
    popup.PriceBack = K::Label(buy.transform(), "PriceBack", "BUY",
                               {.size = 0.06f, .maxWidth = 0.4f}, {0, 0.012f}, S::TextDepth + 1);
    // Front and back are one label, so writing either changes the same text.
    popup.PriceFront = popup.PriceBack;
}

} // namespace

MenuDaredevilPopup& OfferPopupLayout::BuildDaredevil() {
    engine::SceneObject& object = K::ScreenObject("MenuDaredevilPopup");
    MenuDaredevilPopup& popup = object.AddComponent<MenuDaredevilPopup>();
    engine::SceneObject& panel = K::Panel(object);
    popup.Panel = panel;
    Fill(popup, panel.transform(), "RESOURCE PACK", 0.26f);
    K::Label(popup.Holder->transform(), "Pitch", "Everything you need for a long ride!",
             {.size = 0.038f, .maxWidth = 0.8f}, {0, -0.28f}, S::TextDepth);
    return popup;
}

MenuSantaPopup& OfferPopupLayout::BuildSanta() {
    engine::SceneObject& object = K::ScreenObject("MenuSantaPopup");
    MenuSantaPopup& popup = object.AddComponent<MenuSantaPopup>();
    engine::SceneObject& panel = K::Panel(object);
    popup.Panel = panel;
    // Higher than the other pack's 0.26, so the lower tiles sit at 0 instead of -0.04 and leave
    // more room for the box count at -0.22 and the time line at -0.31.
    Fill(popup, panel.transform(), "HOLIDAY PACK", 0.3f);
    engine::Transform& h = popup.Holder->transform();
    K::Picture(h, "BoxIcon", "Shop", "IconGift", {-0.12f, -0.225f}, S::FaceDepth, {0.09f, 0.09f});
    popup.BoxAmountFront =
        K::Label(h, "BoxAmountFront", "0/0", {.size = 0.05f, .maxWidth = 0.3f, .digits = true},
                 {0.06f, -0.22f}, S::TextDepth);
    popup.BoxAmountBack = popup.BoxAmountFront;
    popup.TimeRemainFront =
        K::Label(h, "TimeRemainFront", "", {.size = 0.038f, .color = K::Gold, .maxWidth = 0.84f},
                 {0, -0.31f}, S::TextDepth);
    popup.TimeRemainBack = popup.TimeRemainFront;
    return popup;
}
