#include "app/TestScene.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace curbstorm {

namespace {

constexpr const char* kTile = "Env/SkateTiles/Tile_Grass_Hills";
constexpr const char* kRider = "Characters/Skate Characters/Surfer Dude";
constexpr const char* kRiderClip = "Ride";
constexpr engine::Vec3 kRiderPosition{0, 0, 4};
constexpr engine::Vec3 kCameraPosition{0, 2.5f, -1.5f};
constexpr float kCameraPitch = 15.0f;

engine::SceneObject* Place(const char* model, const engine::Vec3& position) {
    const engine::SceneObject* original = engine::Model::Load(model);
    if (!original) {
        engine::Log::Error("The test scene has no {}", model);
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*original, position, engine::Quat(1, 0, 0, 0));
    copy.SetActive(true);
    return &copy;
}

} // namespace

void TestScene::Build() {
    engine::SceneObject& camera = engine::World::Get().Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition(kCameraPosition);
    camera.transform().SetEulerAngles(engine::Vec3(kCameraPitch, 0, 0));
    camera.AddComponent<engine::Camera>();
    Place(kTile, engine::Vec3(0));
    engine::SceneObject* rider = Place(kRider, kRiderPosition);
    auto* animation = rider ? rider->GetComponentInChildren<engine::Animation>() : nullptr;
    if (engine::AnimationState* ride = animation ? animation->State(kRiderClip) : nullptr) {
        ride->wrapMode = engine::WrapMode::Loop;
        animation->Play(kRiderClip);
    }
}

} // namespace curbstorm
