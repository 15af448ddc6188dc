// The frame-rate probe's step down to "Poor" in the middle of a run shows in the very next frame:
// the run's camera then draws the shorter world.
#include "app/DriveProbe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Quality.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

using namespace curbstorm;

namespace {

constexpr double kSettleSeconds = 1;
constexpr double kRideSeconds = 4;

TEST(QualitySwitch, StepDownToPoorDrawsFewerTrianglesFromTheNextFrame) {
    DriveOptions options;
    options.scene = "main";
    options.skipTutorial = true;
    options.drawEveryFrame = true;
    std::string error;
    auto driver = Driver::Boot(options, error);
    ASSERT_TRUE(driver) << error;
    driver->RunSeconds(kSettleSeconds);
    ASSERT_TRUE(DriveProbe::StartRun());
    driver->RunSeconds(kRideSeconds);
    ASSERT_EQ(engine::Quality::Level(), engine::Quality::kGood);
    const engine::RenderStats good = engine::Renderer::Stats();
    engine::Quality::SetLevel(engine::Quality::kPoor, true); // as the probe does
    driver->RunFrames(1);
    const engine::RenderStats poor = engine::Renderer::Stats();
    EXPECT_LT(poor.triangles * 4, good.triangles * 3)
        << "good " << good.triangles << ", poor " << poor.triangles;
    EXPECT_GT(poor.culled, good.culled);
    EXPECT_GT(poor.triangles, 0u);
}

} // namespace
