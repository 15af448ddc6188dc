// The heads-up display's power-up timer row and its start-of-run consumable buttons.
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/TextMesh.h"
#include "menus/AnimatorFill.h"
#include "menus/MenuLayoutKit.h"
#include "menus/MenuPlay.h"
#include "menus/MenuPlayLayout.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using Kit = MenuLayoutKit;

// One slot for each of the four icons a slot can show. ActivatePowerup restarts a running type
// instead of giving it a second slot, so these four types fit together.
constexpr int kSlotCount = 4;
// The row is laid out in the slots' own units; this scale keeps four of them on a 540-wide view.
constexpr float kRowScale = 0.85f;
// Frames of the timer clip: the ring runs down in as many steps.
constexpr int kFillFrames = 40;
// Order base for the slot's layers: background, ring track, ring, icon, then the helmet's bubble
// and number at +5.
constexpr int kSlot = 20;
constexpr int kButton = 20;

engine::SceneObject& Icon(engine::Transform& holder, const char* name, const char* frame) {
    engine::Sprite& icon = Kit::Picture(holder, name, "Hud", frame, {0, 0}, kSlot + 3);
    icon.transform().SetLocalScale(engine::Vec3(0.9f));
    return icon.object();
}

void BuildRing(MenuPlay::PowerupFill& slot, engine::Transform& holder) {
    Kit::Picture(holder, "RingTrack", "Hud", "PowerupRingTrack", {0, 0}, kSlot + 1);
    engine::Sprite& ring = Kit::Picture(holder, "Ring", "Hud", "PowerupRing", {0, 0}, kSlot + 2);
    ring.SetMode(engine::SpriteMode::Filled);
    ring.SetFillMethod(engine::FillMethod::Radial);
    engine::SpriteAnimator& animator = ring.object().AddComponent<engine::SpriteAnimator>();
    // All 40 frames name the same picture, so the clip serves as a timer rather than as moving
    // artwork. PlayClip sets the rate at each start, and playing once gives the single end that
    // Setup's subscription waits for.
    animator.AddClip({MenuPlay::PowerupFill::FillClip,
                      std::vector<std::string>(kFillFrames, "PowerupRing"), 1,
                      engine::WrapMode::Once});
    ring.object().AddComponent<AnimatorFill>();
    slot.Animator = animator;
}

// The helmet's stock stands in a bubble on the helmet icon.
void BuildHelmet(MenuPlay::PowerupFill& slot, engine::Transform& holder) {
    // The bubble and number are children of the helmet icon, so ShowIcon hides all three by
    // switching the icon alone.
    engine::SceneObject& helmet = Icon(holder, "Helmet", "IconHelmet");
    slot.Helmet = helmet;
    // The sprites are kept as well as the object, because the blink changes their alpha.
    slot.HelmetSprite = helmet.GetComponent<engine::Sprite>();
    slot.AmountHolderSprite = Kit::Picture(helmet.transform(), "AmountHolder", "Hud", "CountBubble",
                                           {30, -30}, kSlot + 4);
    slot.HelmetAmount =
        Kit::Label(helmet.transform(), "HelmetAmount", "0",
                   {.size = 20, .digits = true, .maxWidth = 40}, {30, -31}, kSlot + 5);
}

// Each slot lives on the heap so that its address holds when the vector grows: ActivePowerups and
// the animator's callback both keep plain pointers to it.
std::unique_ptr<MenuPlay::PowerupFill> BuildSlot(engine::Transform& row, int index) {
    auto slot = std::make_unique<MenuPlay::PowerupFill>();
    engine::SceneObject& holder = Kit::Node(row, fmt::format("PowerupFills[{}]", index));
    // A first place by build order only. StartAnimation moves the holder to the next free place in
    // the row when the slot is taken.
    holder.transform().SetLocalPosition(slot->PlaceOf(index));
    slot->Holder = holder;
    slot->BackgroundSprite =
        Kit::Picture(holder.transform(), "Background", "Hud", "PowerupSlot", {0, 0}, kSlot);
    BuildRing(*slot, holder.transform());
    // All the icons stand in one place; ShowIcon leaves on just the one that matches the power-up.
    slot->Magnet = Icon(holder.transform(), "Magnet", "IconMagnet");
    slot->DoubleJump = Icon(holder.transform(), "DoubleJump", "IconDoubleJump");
    slot->ScoreMutliplier = Icon(holder.transform(), "ScoreMultiplier", "IconMultiplier");
    BuildHelmet(*slot, holder.transform());
    holder.SetActive(false);
    return slot;
}

// The name prefixes the button's own name, giving for example "Powerup1.PowerupButton", so the two
// buttons stay distinct.
MenuPlay::Powerup BuildConsumable(engine::Transform& parent, const std::string& name, Vec2 at) {
    MenuPlay::Powerup button;
    engine::Sprite& backing =
        Kit::Picture(parent, name + ".PowerupButton", "Hud", "ButtonConsumable", at, kButton);
    button.PowerupButtonObject = backing.object();
    button.PowerupButton = Kit::MakeButton(backing.object(), name + ".PowerupButton");
    engine::Transform& t = backing.transform();
    // Both icons share one place, so one of them has to be switched off before the button is
    // shown.
    button.SuperBoost = Kit::Picture(t, "SuperBoost", "Hud", "IconSuperBoost", {0, 4}, kButton + 1);
    button.DeathRocket =
        Kit::Picture(t, "DeathRocket", "Hud", "IconDeathRocket", {0, 4}, kButton + 1);
    Kit::Picture(t, "CountBubble", "Hud", "CountBubble", {32, -32}, kButton + 2);
    button.PowerupAmount = Kit::Label(
        t, "Amount", "0", {.size = 20, .digits = true, .maxWidth = 40}, {32, -33}, kButton + 3);
    // The icons, bubble and amount are children of the backing, so this hides the whole button.
    backing.object().SetActive(false);
    return button;
}

} // namespace

void MenuPlayLayout::BuildSlots(MenuPlay& screen, engine::Transform& panel) {
    engine::SceneObject& corner =
        Kit::Anchored(panel, "BottomLeft", engine::AnchorEdge::BottomLeft);
    engine::SceneObject& row = Kit::Node(corner.transform(), "PowerupRow");
    row.transform().SetLocalScale(engine::Vec3(kRowScale));
    // Slots are appended, so this must run once for a screen; a second call would add four more.
    // ActivatePowerup searches them in this order.
    for (int i = 0; i < kSlotCount; ++i) {
        screen.PowerupFills.push_back(BuildSlot(row.transform(), i));
    }
}

void MenuPlayLayout::BuildConsumables(MenuPlay& screen, engine::Transform& panel) {
    engine::SceneObject& corner =
        Kit::Anchored(panel, "Consumables", engine::AnchorEdge::BottomLeft);
    // The negative y lifts the buttons 200 pixels above the bottom edge, clear of the timer row,
    // and their centres are 110 apart.
    screen.Powerup1 = BuildConsumable(corner.transform(), "Powerup1", {70, -200});
    screen.Powerup2 = BuildConsumable(corner.transform(), "Powerup2", {180, -200});
}
