#pragma once
// What the shop, the selection screen and the settings and offer screens share: the full-screen
// backdrop, the header with its back button, title and wallets, and small null-safe setters for
// scene references that a layout may leave unset.
//
//     engine::SceneObject& top = StoreKit::Header(panel, "SHOP", header);
//     StoreKit::SetText(header.CoinsText, NumberFormat::N0(GameData::CoinsToSpend()));
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"

#include <string>

class StoreKit {
public:
    static constexpr const char* Atlas = "Shop";
    static constexpr int BackdropDepth = 2;
    static constexpr int CardDepth = 10;
    static constexpr int FaceDepth = 20;
    static constexpr int TextDepth = 30;
    // Design width of a screen's content, inside the narrowest view's margins.
    static constexpr float ContentWidth = 1.04f;

    struct HeaderParts {
        engine::Ref<engine::Button> Back, Coins, Gems;
        engine::Ref<engine::TextMesh> Title, CoinsText, GemsText;
    };

    // A backdrop that covers the whole view, whatever its shape, and takes the touches that
    // reach it.
    static engine::SceneObject& Backdrop(engine::Transform& panel, const std::string& name);
    // The top group: back button, title ribbon and the two wallets with their plus buttons.
    static engine::SceneObject& Header(engine::Transform& panel, const std::string& title,
                                       HeaderParts& parts, const std::string& prefix = "");
    // A popup's card in the middle of the view, under its holder (what grows and shrinks): the
    // panel, the title ribbon and a close button at its top right corner.
    static engine::SceneObject& PopupCard(engine::Transform& panel, const std::string& title,
                                          engine::Vec2 size, engine::Ref<engine::Button>& close);
    // A scrolling list centred at `at`, showing `size`; its content starts at the list's centre.
    static engine::ScrollArea& List(engine::Transform& parent, const std::string& name,
                                    engine::Vec2 at, engine::Vec2 size,
                                    engine::ScrollAxis axis = engine::ScrollAxis::Vertical);
    // A wide button with a label, pressed by `controlName`.
    static engine::Button& WideButton(engine::Transform& parent, const std::string& controlName,
                                      std::string_view frame, const std::string& label,
                                      engine::Vec2 at, engine::Vec2 size,
                                      std::string_view atlas = "Popups");

    static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
    static void SetActive(const engine::Ref<engine::Button>& button, bool active);
    static void SetActive(const engine::Ref<engine::Sprite>& sprite, bool active);
    static void SetText(const engine::Ref<engine::TextMesh>& text, const std::string& value);
    static void SetScale(const engine::Ref<engine::TextMesh>& text, float scale);
    static void WriteWallets(const HeaderParts& parts);
};
