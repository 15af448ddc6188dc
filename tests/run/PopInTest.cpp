// Nothing pops into view: at full speed on the shipped course, every tile, obstacle, coin and cloud
// is in the scene before it comes nearer than the fog's end inside the camera's view.
#include "app/DriveProbe.h"
#include "core/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "player/BoostHelicopter.h"
#include "player/GamePlayer.h"
#include "run/CoinCircleGenerator.h"
#include "run/csTottergo.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace curbstorm;

namespace {

constexpr float kFullSpeed = 0.8f; // 32 units a second
constexpr double kRideSeconds = 75;
constexpr double kSettleSeconds = 1;
// A renderer that moves further than this in a frame has been placed anew.
constexpr float kJump = 5;

struct Seen {
    engine::Vec3 center{0};
    bool visible = false;
};

// A path down the object's parents, for naming what popped.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent()) {
        path.insert(0, "/").insert(0, t->object().Name());
    }
    return path;
}

class PopIn : public ::testing::Test {
protected:
    void SetUp() override {
        DriveOptions options;
        options.scene = "main";
        options.skipTutorial = true;
        options.level = engine::Resources::Root() / "JSON" / "LevelData" / "ServerData";
        options.speed = kFullSpeed;
        std::string error;
        driver = Driver::Boot(options, error);
        ASSERT_TRUE(driver) << error;
        driver->RunSeconds(kSettleSeconds);
        ASSERT_TRUE(DriveProbe::StartRun());
        GameData::IsInvincible = true;
        driver->RunSeconds(kSettleSeconds);
    }

    // The rider's model, what it wears and the helicopter come and go with power-ups, in plain
    // view; so do the coin rings of a glide, which open out of nothing ahead of the rider.
    static bool Exempt(const engine::MeshRenderer& renderer) {
        const engine::Transform& t = renderer.transform();
        const GamePlayer* rider = GamePlayer::gamePlayer.Get();
        const engine::SceneObject* model = rider ? rider->playerObject.Get() : nullptr;
        const auto* helicopter = engine::World::Get().FindObjectOfType<BoostHelicopter>(true);
        const engine::Camera* camera = engine::Camera::Main();
        return dynamic_cast<const engine::ParticleSystem*>(&renderer) ||
               (rider && t.IsChildOf(rider->transform())) ||
               (model && t.IsChildOf(model->transform())) ||
               (helicopter && t.IsChildOf(helicopter->transform())) || InARing(t) ||
               (camera &&
                (t.IsChildOf(camera->transform()) || !camera->Sees(renderer.object().Layer())));
    }
    static bool InARing(const engine::Transform& t) {
        for (const auto& cell : csTottergo::Instance->cells) {
            for (const auto& ring : cell->m_CoinCircles) {
                const engine::SceneObject* holder = ring->coinHolder.Get();
                if (holder && t.IsChildOf(holder->transform())) {
                    return true;
                }
            }
        }
        return false;
    }

    // Whether any of the box shows: in the view, nearer than the fog's end. The far road bends
    // up and aside in the shader, so the box grows by as much as the bend moves it.
    static bool Shows(const engine::CameraView& view, const engine::Frustum& frustum,
                      const engine::Bounds& bounds) {
        const engine::RenderSettings& look = engine::RenderSettings::Current();
        const engine::Vec3 relative = view.Relative(bounds.center);
        const engine::Vec3 ahead = glm::normalize(engine::Vec3(view.forward.x, 0, view.forward.z));
        const float reach = glm::dot(glm::abs(ahead), bounds.extents);
        const float nearest = glm::dot(relative, ahead) - reach;
        if (nearest >= look.fogEnd) {
            return false;
        }
        const float far = std::max(nearest + 2 * reach, 0.0f);
        const engine::Vec3 bend = glm::abs(look.bend) * far * far;
        return frustum.Intersects(relative, bounds.extents + engine::Vec3(bend.x, bend.y, 0));
    }

    std::unique_ptr<Driver> driver;
};

} // namespace

TEST_F(PopIn, EverythingOnTheCourseIsThereBeforeItComesOutOfTheFog) {
    std::map<const engine::MeshRenderer*, Seen> seen;
    std::map<std::string, float> popped; // path, how near it appeared
    const long frames = static_cast<long>(kRideSeconds * driver->Fps());
    for (long frame = 0; frame < frames; ++frame) {
        driver->RunFrames(1);
        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const engine::CameraView view = engine::CameraView::Of(*camera);
        const engine::Frustum frustum = view.MakeFrustum();
        std::map<const engine::MeshRenderer*, Seen> now;
        for (const engine::MeshRenderer* renderer :
             engine::World::Get().FindObjectsOfType<engine::MeshRenderer>()) {
            if (!renderer->mesh || Exempt(*renderer)) {
                continue;
            }
            const engine::Bounds bounds = renderer->WorldBounds();
            const auto before = seen.find(renderer);
            const bool placed = before == seen.end() || !before->second.visible ||
                                glm::length(before->second.center - bounds.center) > kJump;
            if (frame > 0 && placed && Shows(view, frustum, bounds)) {
                const float distance = glm::length(view.Relative(bounds.center));
                popped.emplace(PathOf(renderer->object()), distance);
            }
            now[renderer] = {bounds.center, true};
        }
        seen = std::move(now);
    }
    EXPECT_GT(GamePlayer::gamePlayer->transform().Position().z,
              kFullSpeed * 40 * (kRideSeconds - 1) * 0.9)
        << "the rider rode the course at full speed";
    std::string report;
    for (const auto& [path, distance] : popped) {
        report += fmt::format("\n  {} at {:.0f}", path, distance);
    }
    EXPECT_TRUE(popped.empty()) << popped.size() << " appeared in view:" << report;
}
