/*
 * Builds a small playable scene in code: a camera, a row of tiles, a rider with board and shadow,
 * and a screen with a jump button and a counter. The rider is made before the screen because the
 * button's click handler holds a reference to him. If his model does not load, null is passed
 * along and the button still clicks but counts nothing.
 */
#include "app/TestScene.h"

#include "app/TestJump.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIRoot.h"

#include <fmt/format.h>

namespace curbstorm {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr const char* kTile = "Env/SkateTiles/Tile_Grass_Hills";
constexpr const char* kRider = "Characters/Skate Characters/Surfer Dude";
constexpr const char* kBoard = "Skateboards/GraffitiBoard";
constexpr const char* kAtlas = "UI/Common";
constexpr const char* kFont = "Fonts/Quicksand-Bold";
constexpr const char* kClick = "Audio/ButtonClick";

constexpr int kTiles = 4;
constexpr float kTileLength = 40.0f;
constexpr Vec3 kRiderPosition{0, 0, 6};
// The run's camera: 1.89 above the road, 3.6 behind the rider, 12.5 degrees down.
constexpr Vec3 kCameraOffset{0, 1.89f, -3.6f};
constexpr float kCameraPitch = 12.5f;
constexpr float kCameraFieldOfView = 45.0f;
constexpr float kCameraFar = 300.0f;
constexpr Vec2 kShadowSize{0.8f, 1.1f};

const engine::Color kInk = engine::Color::FromHex("2A1B52");
const engine::Color kGold = engine::Color::FromHex("FFE94A");

// Puts an active, unrotated copy of a model into the scene. A model that does not load is logged
// and gives null: a tile is then simply absent, the board stays unset, and the rider's null goes
// on to the button.
engine::SceneObject* Place(const char* model, const Vec3& position) {
    const engine::SceneObject* original = engine::Model::Load(model);
    if (!original) {
        engine::Log::Error("The test scene has no {}", model);
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*original, position, engine::Identity());
    copy.SetActive(true);
    return &copy;
}

void BuildCamera() {
    engine::SceneObject& object = engine::World::Get().Create("Main Camera");
    object.SetTag("MainCamera");
    // With the rider at z = 6 this puts the camera at (0, 1.89, 2.4).
    object.transform().SetPosition(kRiderPosition + kCameraOffset);
    object.transform().SetEulerAngles(Vec3(kCameraPitch, 0, 0));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = kCameraFieldOfView;
    camera.nearClip = 0.1f;
    camera.farClip = kCameraFar;
    // Every layer but the interface's, so that this camera does not draw the widgets as objects of
    // the street.
    camera.cullingMask = engine::kAllLayers & ~engine::LayerBit(engine::UIRoot::kLayer);
}

// Makes a flat quad, 0.8 wide and 1.1 long, centred on its own origin. Being centred, it shrinks
// evenly toward the middle when TestJump scales it.
engine::Transform* BuildShadow() {
    auto mesh = std::make_shared<engine::Mesh>();
    const float x = kShadowSize.x * 0.5f;
    const float z = kShadowSize.y * 0.5f;
    mesh->positions = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    mesh->normals.assign(4, engine::axis::kUp);
    mesh->colors.assign(4, kInk.ToVec4());
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Two triangles share the diagonal from corner 0 to corner 2. Both wind the same way, and the
    // cross product of their edges points up, in line with the normals; turning one round would
    // make it face down.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->RecalculateBounds();
    auto material = std::make_shared<engine::Material>();
    material->shader = engine::ShaderKind::Shadow;
    material->blend = engine::BlendMode::Alpha;
    material->color = engine::colors::kWhite.WithAlpha(0.35f);
    // A see-through surface that wrote depth would hide things drawn after it and behind it.
    material->depthWrite = false;
    material->renderQueue = 2500;
    engine::SceneObject& shadow = engine::World::Get().Create("Shadow");
    // Lifted by 0.01 so that the quad does not lie in the same plane as ground at height 0, where
    // the two would flicker.
    shadow.transform().SetPosition(kRiderPosition + Vec3(0, 0.01f, 0));
    auto& renderer = shadow.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    renderer.castShadows = false;
    return &shadow.transform();
}

// The board and the shadow are made as objects of their own, not as children of the rider, so
// moving him does not move them. TestJump therefore gets a reference to each, and it checks both
// before use.
TestJump* BuildRider() {
    engine::SceneObject* rider = Place(kRider, kRiderPosition);
    if (!rider) {
        return nullptr;
    }
    TestJump& jump = rider->AddComponent<TestJump>();
    if (engine::SceneObject* board = Place(kBoard, kRiderPosition)) {
        jump.board = board->transform();
    }
    jump.shadow = BuildShadow();
    return &jump;
}

engine::TextMesh& AddText(engine::SceneObject& object, float size, engine::Color fill) {
    engine::TextMesh& text = object.AddComponent<engine::TextMesh>();
    text.SetFont(engine::Font::Load(kFont));
    text.SetSize(size);
    text.SetColor(fill);
    text.SetOutline(kInk, 0.11f);
    text.SetShadow(Vec2(0, -0.08f));
    return text;
}

engine::Sprite& AddSprite(engine::SceneObject& object, const char* frame, Vec2 size, int depth) {
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetAtlas(engine::SpriteAtlas::Load(kAtlas));
    sprite.SetFrame(frame);
    sprite.SetMode(engine::SpriteMode::Sliced);
    sprite.SetSize(size);
    sprite.SetDepth(depth);
    return sprite;
}

// Makes a child of the parent that is placed from a screen edge. The offset is counted from that
// edge: the button's (0, 0.17) raises it from the bottom, and the counter's negative values bring
// it in from the top right corner.
engine::SceneObject& Anchored(engine::Transform& parent, const char* name, engine::AnchorEdge edge,
                              Vec2 offset) {
    engine::SceneObject& object = engine::World::Get().Create(name, &parent);
    engine::Anchor& anchor = object.AddComponent<engine::Anchor>();
    anchor.edge = edge;
    anchor.offset = offset;
    anchor.fitDesign = true;
    return object;
}

engine::TextMesh& BuildCounter(engine::Transform& ui) {
    engine::SceneObject& pill =
        Anchored(ui, "Jumps", engine::AnchorEdge::TopRight, Vec2(-0.2f, -0.1f));
    AddSprite(pill, "Pill", Vec2(0.3f, 0.1f), 0);
    engine::SceneObject& coin = engine::World::Get().Create("Coin", &pill.transform());
    coin.transform().SetLocalPosition(Vec3(0.1f, 0, 0));
    // AddSprite sets sliced mode, which suits stretched panels; the coin is a plain picture, so it
    // is switched back.
    AddSprite(coin, "Coin", Vec2(0.09f, 0.09f), 2).SetMode(engine::SpriteMode::Simple);
    engine::SceneObject& count = engine::World::Get().Create("Count", &pill.transform());
    count.transform().SetLocalPosition(Vec3(0.035f, 0, 0));
    engine::TextMesh& text = AddText(count, 0.062f, kGold);
    // Held at its right end, the number grows to the left as digits are added, away from the coin
    // at x = 0.1.
    text.SetAnchor(engine::TextAnchor::MiddleRight);
    // Digits of equal width keep the number from shifting when, say, 10 turns into 11.
    text.SetFixedWidthDigits(true);
    text.SetText("0");
    return text;
}

void BuildButton(engine::Transform& ui, TestJump* rider, engine::TextMesh& counter) {
    engine::SceneObject& object =
        Anchored(ui, "Jump Button", engine::AnchorEdge::Bottom, Vec2(0, 0.17f));
    AddSprite(object, "ButtonGreen", Vec2(0.62f, 0.19f), 0);
    engine::SceneObject& label = engine::World::Get().Create("Label", &object.transform());
    label.transform().SetLocalPosition(Vec3(0, 0.008f, 0));
    AddText(label, 0.085f, engine::colors::kWhite).SetText("JUMP");
    engine::AudioSource& sound = object.AddComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    engine::Button& button = object.AddComponent<engine::Button>();
    button.controlName = "JumpButton";
    auto click = engine::AudioClip::Load(kClick);
    // The count sits behind a shared pointer because the lambda below is not mutable: it could not
    // increment a captured int, but it can change the one pointed to. The handler's capture keeps
    // the count alive after this function returns.
    auto jumps = std::make_shared<int>(0);
    button.onClick.Subscribe([rider = engine::Ref<TestJump>(rider),
                              source = engine::Ref<engine::AudioSource>(sound), click, jumps,
                              text = engine::Ref<engine::TextMesh>(counter)] {
        if (source) {
            source->PlayOneShot(click);
        }
        // The order matters: Jump runs before the text is tested, so the rider jumps even with no
        // counter. The count goes up only when Jump returns true, so a press in mid-air makes the
        // click sound and leaves the number as it was.
        if (rider && rider->Jump() && text) {
            text->SetText(fmt::format("{}", ++*jumps));
        }
    });
}

void BuildScreen(TestJump* rider) {
    engine::SceneObject& ui = engine::World::Get().Create("UI");
    ui.AddComponent<engine::UIRoot>();
    engine::TextMesh& counter = BuildCounter(ui.transform());
    BuildButton(ui.transform(), rider, counter);
}

} // namespace

void TestScene::Build() {
    BuildCamera();
    for (int i = 0; i < kTiles; ++i) {
        // The tiles' origins come to z = 0, 40, 80 and 120.
        Place(kTile, Vec3(0, 0, kTileLength * static_cast<float>(i)));
    }
    BuildScreen(BuildRider());
}

} // namespace curbstorm
