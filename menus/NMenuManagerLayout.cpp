/*
 * Creates the manager's object and the helpers it switches on and off, and stores references to
 * them in the manager's fields. Build makes the manager first, because both helper methods write
 * into it. The underlays then go below the overlay root and the overlays below the main root. The
 * dim, splat, flash, blockers and caption all start inactive, so they stay out of sight until
 * something activates them.
 */
#include "menus/NMenuManagerLayout.h"

#include "engine/scene/World.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIRoot.h"
#include "menus/KeyboardFocus.h"
#include "menus/MenuLayoutKit.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBoxLayout.h"

namespace {

using engine::Vec2;
using Kit = MenuLayoutKit;

// Depths order the parts within their root: the splat above the dim below the screens, and the
// flash, the caption and the blockers rising in that order on the main root.
constexpr int kDim = 0;
constexpr int kSplat = 5;
constexpr int kFlash = 900;
constexpr int kBannerLabel = 1900;
constexpr int kBlocker = 2000;
// The splat is drawn for a view 1.6666666 high to 1 wide, which is 1.2 units wide; the manager
// widens it from there for the view it finds, so that it always spans the view.
constexpr float kSplatWidth = 1.2f;
// Already in pixels, unlike the width, which Splat multiplies by PixelsPerUnit.
constexpr float kSplatHeight = 170;
// Larger than the view the splat is drawn for, which is 1.2 wide and 1.2 x 1.6666666 = 2 high, so
// the flash has room to spare.
constexpr Vec2 kWholeView{4, 4};

// Hangs a picture from an anchored holder. The holder is returned, but the field receives the
// sprite inside it, since that is what the manager widens. The name also selects the picture, so
// renaming the object changes what is drawn.
engine::SceneObject& Splat(engine::Transform& parent, const char* name, engine::AnchorEdge edge,
                           float y, engine::Ref<engine::Sprite>& field) {
    engine::SceneObject& corner = engine::World::Get().Create(name, &parent);
    corner.AddComponent<engine::Anchor>().edge = edge;
    engine::Sprite& sprite =
        Kit::Picture(corner.transform(), std::string(name) + "Sprite", "Popups", name, {0, y},
                     kSplat, {kSplatWidth * Kit::PixelsPerUnit, kSplatHeight});
    field = sprite;
    return corner;
}

engine::SceneObject& Blocking(engine::Transform& parent, const char* name) {
    engine::SceneObject& object = engine::World::Get().Create(name, &parent);
    engine::Blocker& blocker = object.AddComponent<engine::Blocker>();
    blocker.wholeScreen = true;
    blocker.depth = kBlocker;
    // Inactive from the start, as a blocker covering the whole screen would otherwise take input
    // from the first frame.
    object.SetActive(false);
    return object;
}

} // namespace

void NMenuManagerLayout::BuildUnderlays(NMenuManager& manager) {
    engine::Transform& under = Kit::OverlayRoot().transform();
    engine::SceneObject& dim = Kit::Dim(under, "ShadowBackground", kDim);
    dim.SetActive(false);
    manager.ShadowBackgroundObject = dim;
    engine::SceneObject& splat = Kit::Node(under, "PaintSplat");
    // Half of 170 gives an offset of 85 for the top picture and -85 for the bottom one, mirrored
    // about the view.
    Splat(splat.transform(), "PaintSplatTop", engine::AnchorEdge::Top, kSplatHeight / 2,
          manager.PaintSplatTop);
    Splat(splat.transform(), "PaintSplatBottom", engine::AnchorEdge::Bottom, -kSplatHeight / 2,
          manager.PaintSplatBottom);
    splat.SetActive(false);
    manager.PaintSplat = splat;
}

void NMenuManagerLayout::BuildOverlays(NMenuManager& manager) {
    engine::Transform& over = Kit::Root().transform();
    engine::SceneObject& flash = Kit::Node(over, "ResurrectionWhiteBack");
    engine::Sprite& white = flash.AddComponent<engine::Sprite>();
    white.SetSize(kWholeView);
    white.SetDepth(kFlash);
    // Transparent to begin with, which is where the fade in OpenResurrectionWhiteBack starts.
    white.SetAlpha(0);
    flash.SetActive(false);
    manager.ResurrectionWhiteBack = flash;
    manager.advertBlocker = Blocking(over, "advertBlocker");
    manager.genericBlocker = Blocking(over, "genericBlocker");
    engine::SceneObject& corner =
        Kit::Anchored(over, "BannerCorner", engine::AnchorEdge::BottomRight);
    LabelStyle style{.size = 16, .anchor = engine::TextAnchor::LowerRight};
    engine::TextMesh& caption = Kit::Label(corner.transform(), "bannerAdLabel", "Advertisement",
                                           style, {-12, -100}, kBannerLabel);
    // Only the caption is switched, so its anchored corner stays active.
    caption.object().SetActive(false);
    manager.bannerAdLabel = caption.object();
}

NMenuManager& NMenuManagerLayout::Build() {
    engine::SceneObject& object = Kit::Node(Kit::Root().transform(), "NMenuManager");
    NMenuManager& manager = object.AddComponent<NMenuManager>();
    object.AddComponent<KeyboardFocus>();
    BuildUnderlays(manager);
    BuildOverlays(manager);
    // Without the message box, QLMsgBox::Show would log a warning and drop each message.
    QLMsgBoxLayout::Build();
    return manager;
}
