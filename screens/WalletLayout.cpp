/*
 * Builds one wallet under `top` and returns its amount label, which reads "0" until the caller
 * writes a value. The plus button goes out through `plus` and is named by `control`, apart from
 * the other parts, which take `name` with a suffix. Positions derive from the width, so both ends
 * move together when it changes.
 */
#include "screens/WalletLayout.h"

#include "screens/ScreenKit.h"

namespace {

using K = ScreenKit;

constexpr int kPill = 10;
constexpr int kFace = 20;
constexpr int kText = 30;
constexpr float kHeight = 0.1f;
constexpr engine::Vec2 kIconSize{0.105f, 0.105f};
constexpr engine::Vec2 kPlusSize{0.085f, 0.087f};
// The amount ends short of the plus, and leaves the icon clear.
constexpr float kAmountInset = 0.07f;
// At a width of 0.4 the amount may span 0.2, from -0.07 to 0.13, between the icon's edge at
// -0.1275 and the plus at 0.1475.
constexpr float kAmountSpare = 0.2f;

} // namespace

engine::TextMesh& WalletLayout::Build(engine::Transform& top, const std::string& name,
                                      const std::string& control, engine::Vec2 at, float width,
                                      std::string_view atlas, std::string_view icon,
                                      engine::Ref<engine::Button>& plus) {
    engine::Transform& w = K::Node(top, name + "Wallet", at).transform();
    K::Picture(w, name + "Pill", "Common", "Pill", {0.02f, 0}, kPill, {width, kHeight});
    K::Picture(w, name + "Icon", atlas, icon, {-width / 2 + 0.02f, 0}, kFace, kIconSize);
    plus = K::PictureButton(w, control, "Menu", "ButtonPlus", {width / 2 - 0.01f, 0}, kFace,
                            kPlusSize);
    const TextStyle amount{.size = 0.052f,
                           .alignment = engine::TextAlignment::Right,
                           .anchor = engine::TextAnchor::MiddleRight,
                           .maxWidth = width - kAmountSpare,
                           .digits = true};
    return K::Label(w, name + "Amount", "0", amount, {width / 2 - kAmountInset, 0.002f}, kText);
}
