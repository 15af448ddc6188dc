/*
 * Builds the popup's object tree and stores in the component the references that its code later
 * uses: panel, holder, buttons and version label. The news rows come from one table, so a row's
 * inset, icon and text share a height and take their object names from its icon. Handlers are not
 * attached here; the popup does that in Start.
 */
#include "screens/MenuMonthlyPopupLayout.h"

#include "screens/MenuMonthlyPopup.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"

namespace {

using engine::Vec2;
using K = ScreenKit;
using S = StoreKit;

constexpr Vec2 kCardSize{0.96f, 1.1f};

struct News {
    const char* icon;
    const char* text;
};

constexpr News kNews[] = {
    {"IconEvents", "Timed events with new riders and boards to win"},
    {"IconMysteryCard", "Mystery cards with bigger prizes"},
    {"IconGlider", "Longer glides when you upgrade the glider"},
};

} // namespace

MenuMonthlyPopup& MenuMonthlyPopupLayout::Build() {
    engine::SceneObject& object = K::ScreenObject("MenuMonthlyPopup");
    MenuMonthlyPopup& popup = object.AddComponent<MenuMonthlyPopup>();
    popup.RequiresShadowBackground = true;
    engine::SceneObject& panel = K::Panel(object);
    popup.Panel = panel;
    engine::SceneObject& holder =
        S::PopupCard(panel.transform(), "WHAT'S NEW", kCardSize, popup.CloseButton);
    popup.Holder = holder;
    engine::Transform& h = holder.transform();
    // Rows go down by 0.22 from 0.3, giving 0.3, 0.08 and -0.14; insets 0.19 high leave a gap of
    // 0.03. A fourth row at -0.36 would run into the button, which covers -0.48 to -0.34.
    float y = 0.3f;
    for (const News& news : kNews) {
        K::Picture(h, std::string("News") + news.icon, "Popups", "PanelInset", {0, y}, S::FaceDepth,
                   {0.84f, 0.19f});
        K::Picture(h, std::string("NewsIcon") + news.icon, S::Atlas, news.icon, {-0.33f, y},
                   S::FaceDepth + 1, {0.12f, 0.12f});
        engine::TextMesh& line = K::Label(h, std::string("NewsText") + news.icon, news.text,
                                          {.size = 0.04f,
                                           .color = ScreenKit::Ink,
                                           .alignment = engine::TextAlignment::Left,
                                           .anchor = engine::TextAnchor::MiddleLeft,
                                           .maxWidth = 0.56f,
                                           .maxLines = 2},
                                          {-0.25f, y}, S::TextDepth);
        line.SetOutline(engine::colors::kWhite, 0);
        line.SetShadow(Vec2(0));
        y -= 0.22f;
    }
    popup.LetsGoButton = S::WideButton(h, "LetsGoButton", "ButtonGreen", "LET'S GO!", {0, -0.41f},
                                       {0.5f, 0.14f}, "Common");
    // Left empty here because Show writes the version each time the popup opens.
    popup.Version = K::Label(h, "Version", "", {.size = 0.032f}, {0.36f, -0.51f}, S::TextDepth);
    return popup;
}
