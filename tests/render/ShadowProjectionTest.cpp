// Where the sun's shadow map lies: around the camera's first stretch of view, and on a texel
// grid fixed in the world. No GL context.
#include "engine/render/ShadowProjection.h"

#include "support/SceneHelpers.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kResolution = 2048;
constexpr float kDistance = 40;
const Vec3 kSun = glm::normalize(Vec3(-0.24f, 0.74f, -0.63f));

class ShadowProjectionTest : public ::testing::Test {
protected:
    void TearDown() override { test::ClearWorld(); }

    static CameraView View(const Vec3& position, const Vec3& euler) {
        Camera& camera = test::MakeCamera(position, euler);
        camera.nearClip = 0.1f;
        return CameraView::Of(camera);
    }
    // The camera-relative points of the view at `depth` ahead: corners, edge middles, centre.
    static std::vector<Vec3> PointsAt(const CameraView& view, float depth) {
        const Mat4 inverse = glm::inverse(view.viewProjection);
        std::vector<Vec3> points;
        for (float x : {-1.0f, 0.0f, 1.0f}) {
            for (float y : {-1.0f, 0.0f, 1.0f}) {
                const Vec4 p = inverse * Vec4(x, y, 1, 1);
                const Vec3 ray = Vec3(p) / p.w;
                points.push_back(ray * (depth / glm::dot(ray, view.forward)));
            }
        }
        return points;
    }
    // A world point's place on the map, in texels.
    static Vec2 Texels(const ShadowProjection& s, const CameraView& view, const DVec3& world) {
        const Vec4 m = s.MapMatrix() * Vec4(Vec3(world - view.position), 1);
        return Vec2(m) * static_cast<float>(kResolution);
    }
};

TEST_F(ShadowProjectionTest, TheBoxHoldsTheViewsFirstStretchAndWhatStandsTowardsTheSun) {
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 sun;
    };
    const Case cases[] = {
        {"game camera", {12.5f, 0, 0}, kSun},
        {"looking down", {90, 0, 0}, kSun},
        {"turned to the side", {5, 90, 0}, kSun},
        {"looking up", {-30, 20, 0}, kSun},
        {"sun overhead", {12.5f, 0, 0}, {0, 1, 0}},
        {"sun low from the side", {12.5f, 0, 0}, glm::normalize(Vec3(1, 0.15f, 0))},
        {"sun straight behind", {12.5f, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        const CameraView view = View({3, 1.89f, 1000}, c.euler);
        const ShadowProjection s = ShadowProjection::Fit(view, c.sun, kDistance, kResolution);
        Vec2 low(1e9f);
        Vec2 high(-1e9f);
        for (float depth : {0.1f, 20.0f, kDistance}) {
            for (const Vec3& p : PointsAt(view, depth)) {
                const Vec4 clip = s.viewProjection * Vec4(p, 1);
                EXPECT_LE(glm::abs(clip.x), 1.0f) << c.name;
                EXPECT_LE(glm::abs(clip.y), 1.0f) << c.name;
                EXPECT_LE(glm::abs(clip.z), 1.0f) << c.name;
                low = glm::min(low, Vec2(clip));
                high = glm::max(high, Vec2(clip));
                // A caster 30 units up the sunlight still lands in the depth range.
                const Vec4 above = s.viewProjection * Vec4(p + c.sun * 30.0f, 1);
                EXPECT_GE(above.z, -1.0f) << c.name;
            }
        }
        // Sizes round up to powers of two: the view still fills at least half of each side.
        EXPECT_GE(high.x - low.x, 0.98f) << c.name;
        EXPECT_GE(high.y - low.y, 0.98f) << c.name;
    }
}

// A point of the world keeps its place within its texel wherever the camera goes, so shadow
// edges do not swim; and the same scene 50,000 further along z lands on the same fractions.
TEST_F(ShadowProjectionTest, TexelsStayOnTheWorldsGridAsTheCameraMoves) {
    const DVec3 point(0.37, 0.2, 7.71);
    const DVec3 alongTheRun(0, 0, 50000);
    const Vec3 start(0, 1.89f, 2.4f);
    const CameraView first = View(start, {12.5f, 0, 0});
    const ShadowProjection reference = ShadowProjection::Fit(first, kSun, kDistance, kResolution);
    const Vec2 texels = Texels(reference, first, point);
    const Vec3 moves[] = {{0, 0, 0.01f},    {0, 0, 0.37f},     {0, 0, 5.5f},
                          {0, 0, 123.456f}, {1.3f, 0, 17.25f}, {-0.6f, 1.04f, 3.1f}};
    for (const Vec3& move : moves) {
        for (const DVec3& run : {DVec3(0), alongTheRun}) {
            const CameraView view = View(Vec3(DVec3(start + move) + run), {12.5f, 0, 0});
            const ShadowProjection s = ShadowProjection::Fit(view, kSun, kDistance, kResolution);
            EXPECT_EQ(s.texel, reference.texel);
            const Vec2 shift = Texels(s, view, point + run) - texels;
            EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f) << move.z << " " << run.z;
            EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f) << move.z << " " << run.z;
        }
    }
}

} // namespace
