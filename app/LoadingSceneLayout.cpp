/*
 * Makes the loading screen's objects in code and gives the LoadGame behaviour the ones it needs:
 * the backdrop, the bar with its clip region, and the text. Build makes the camera and the UI root
 * first, because the backdrop, the logo and the bar are all children of that root. Positions and
 * sizes are written in design pixels and pass through Units on their way to the engine.
 */
#include "app/LoadingSceneLayout.h"

#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace curbstorm {

namespace {

using engine::Vec2;
using engine::Vec3;

// The design's height of 960 pixels makes 2 units, and the logo's 250 pixels from the top about
// 0.52.
constexpr float kPixelsPerUnit = 480.0f;
constexpr float kLogoFromTop = 250.0f;
constexpr float kBarFromBottom = 132.0f;
constexpr Vec2 kTroughSize{400, 36};
// Eight pixels less than the trough in both directions, which leaves a rim of 4 on every side of
// the centred fill.
constexpr Vec2 kFillSize{392, 28};
constexpr float kTextAboveBar = 50.0f;
constexpr float kTextSize = 34.0f;
constexpr float kOutlineEms = 0.11f;

const engine::Color kInk = engine::Color::FromHex("2A1B52");
const engine::Color kSky = engine::Color::FromHex("49A6FF");

float Units(float designPixels) {
    return designPixels / kPixelsPerUnit;
}

engine::World& World() {
    return engine::World::Get();
}

// A positive offset goes up. The logo therefore passes -250 to hang below the top edge, and the
// bar passes 132 to stand above the bottom one.
engine::SceneObject& Anchored(engine::Transform& ui, const char* name, engine::AnchorEdge edge,
                              float offsetY) {
    engine::SceneObject& object = World().Create(name, &ui);
    engine::Anchor& anchor = object.AddComponent<engine::Anchor>();
    anchor.edge = edge;
    anchor.offset = Vec2(0, Units(offsetY));
    anchor.fitDesign = true;
    return object;
}

engine::Sprite& AddSprite(engine::SceneObject& object, const char* atlas, const char* frame,
                          Vec2 designSize, int depth) {
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetAtlas(engine::SpriteAtlas::Load(atlas));
    sprite.SetFrame(frame);
    sprite.SetSize(Vec2(Units(designSize.x), Units(designSize.y)));
    // The depths set the layers of this screen: backdrop 0, logo 2, trough 4, fill 5 and text 6.
    sprite.SetDepth(depth);
    return sprite;
}

// The design is 540 x 960; on a wider window the artwork grows until it covers the width.
float CoverScale() {
    // At 1920 x 1080 the view is 960 * 1920 / 1080 = 1707 design pixels wide, and 1707 / 540 gives
    // a scale of about 3.16. At 540 x 1200 it is 432 wide, and the lower limit of 1 keeps the
    // artwork from shrinking. The casts keep the division from dropping its fraction.
    const float viewWidth = engine::UIRoot::kDesignSize.y *
                            static_cast<float>(engine::Screen::Width()) /
                            static_cast<float>(engine::Screen::Height());
    return std::max(1.0f, viewWidth / engine::UIRoot::kDesignSize.x);
}

} // namespace

void LoadingSceneLayout::Build(LoadGame& loader) {
    BuildCamera();
    engine::SceneObject& ui = World().Create("UI");
    ui.AddComponent<engine::UIRoot>();
    BuildBackdrop(loader, ui.transform());
    BuildLogo(ui.transform());
    BuildBar(loader, ui.transform());
}

void LoadingSceneLayout::BuildCamera() {
    engine::SceneObject& object = World().Create("Main Camera");
    object.SetTag("MainCamera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.clearFlags = engine::ClearFlags::SolidColor;
    camera.backgroundColor = kSky;
    // With no layer in its mask this camera draws no objects and just fills the window with the
    // sky colour.
    camera.cullingMask = 0;
}

void LoadingSceneLayout::BuildBackdrop(LoadGame& loader, engine::Transform& ui) {
    engine::SceneObject& art = World().Create("Preloader", &ui);
    AddSprite(art, kAtlas, "LoadingBackdrop", Vec2(540, 960), 0);
    // The scale is worked out once, from the window's size at this moment, and is the same in both
    // directions, so the artwork is not stretched.
    art.transform().SetLocalScale(Vec3(CoverScale()));
    loader.preloader = art;
}

void LoadingSceneLayout::BuildLogo(engine::Transform& ui) {
    engine::SceneObject& logo = Anchored(ui, "Logo", engine::AnchorEdge::Top, -kLogoFromTop);
    AddSprite(logo, kLogoAtlas, "Logo", Vec2(424, 252), 2);
}

void LoadingSceneLayout::BuildBar(LoadGame& loader, engine::Transform& ui) {
    engine::SceneObject& bar =
        Anchored(ui, "LoadingBar", engine::AnchorEdge::Bottom, kBarFromBottom);
    AddSprite(bar, kAtlas, "LoadingBarTrough", kTroughSize, 4).SetMode(engine::SpriteMode::Sliced);
    engine::SceneObject& fill = World().Create("Fill", &bar.transform());
    // The fill starts 196 pixels left of the bar's centre, half its width, and its pivot is set to
    // its left end below. The two belong together: with a centred pivot it would stick out of the
    // trough on the left.
    fill.transform().SetLocalPosition(Vec3(-Units(kFillSize.x) / 2, 0, 0));
    engine::Sprite& clipped = AddSprite(fill, kAtlas, "LoadingBarFill", kFillSize, 5);
    clipped.SetMode(engine::SpriteMode::Clipped);
    clipped.SetPivot(Vec2(0, 0.5f));
    // The sprite starts from the loader's own clip region, so the two agree before the loader
    // first changes it.
    clipped.SetClipRegion(loader.clipRect);
    loader.loadingBar = clipped;
    engine::SceneObject& label = World().Create("LoadingText", &bar.transform());
    // Measured from the bar's centre, since the label is the bar's child: it moves along when the
    // bar is moved.
    label.transform().SetLocalPosition(Vec3(0, Units(kTextAboveBar), 0));
    engine::TextMesh& text = label.AddComponent<engine::TextMesh>();
    text.SetFont(engine::Font::Load("Fonts/Quicksand-Bold"));
    text.SetSize(Units(kTextSize));
    text.SetOutline(kInk, kOutlineEms);
    text.SetShadow(Vec2(0, -0.08f));
    text.SetLetterSpacing(0.08f);
    text.SetDepth(6);
    text.SetText(kLoadingText);
    loader.loadingText = text;
}

} // namespace curbstorm
