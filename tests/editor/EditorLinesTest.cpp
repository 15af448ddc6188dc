// The editor's lines stand where the camera sees their points: the bounds box of a selected bus
// frames the bus as drawn, whichever way the camera looks at it.
#include "editor/TWMain.h"
#include "editor/TWObstacleInstance.h"
#include "editor/TWSettings.h"
#include "editor/TWTileInstance.h"
#include "editor/TWUtility.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "tests/editor/EditorFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace editor_test;
using engine::Key;
using engine::Vec3;

namespace {

// The camera has come to rest on the selection.
constexpr int kSettleCameraFrames = 150;
// Pixels: a rounding of each end, well short of a line pushed aside.
constexpr float kTolerance = 3;
// Channels summed: the box's own green, not the grass or the bus.
constexpr int kColourDifference = 24;

struct Span {
    float lo = std::numeric_limits<float>::max();
    float hi = std::numeric_limits<float>::lowest();
    void Take(float v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// The columns and rows (from the lower left) of the pixels in the box's colour.
std::pair<Span, Span> BoxPixels(const std::vector<uint8_t>& picture) {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    const engine::Color& c = TWSettings::BoundsColor;
    const int want[3] = {static_cast<int>(std::lround(c.r * 255)),
                         static_cast<int>(std::lround(c.g * 255)),
                         static_cast<int>(std::lround(c.b * 255))};
    Span columns;
    Span rows;
    for (size_t i = 0; i + 3 < picture.size(); i += 4) {
        int difference = 0;
        for (size_t k = 0; k < 3; ++k) {
            difference += std::abs(picture[i + k] - want[k]);
        }
        if (difference <= kColourDifference) {
            const auto pixel = static_cast<int>(i / 4);
            const int row = height - 1 - pixel / width; // the picture runs top down
            columns.Take(static_cast<float>(pixel % width));
            rows.Take(static_cast<float>(row));
        }
    }
    return {columns, rows};
}

// Where the camera puts the corners of the collider box of the obstacle.
std::pair<Span, Span> ProjectedBox(const engine::SceneObject& mesh) {
    Vec3 lo(0);
    Vec3 hi(0);
    TWUtility::CalculateColliderBounds(mesh, lo, hi);
    Span columns;
    Span rows;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                      (corner & 4) ? hi.z : lo.z);
        const Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(at);
        columns.Take(screen.x);
        rows.Take(screen.y);
    }
    return {columns, rows};
}

class EditorLinesTest : public EditorFixture {};

} // namespace

TEST_F(EditorLinesTest, TheBoundsBoxOfASelectedBusFramesTheBusAsDrawn) {
    TWMain& main = *session.Main();
    ASSERT_TRUE(session.Press("New Tile"));
    ASSERT_TRUE(session.Press("Create"));
    ASSERT_TRUE(session.PressWith(Key::LeftShift, "+ Obstacle"));
    const auto& tile = *main.WorkspaceTiles().front();
    ASSERT_EQ(tile.EditorObstacles.size(), 1u);
    const engine::SceneObject& bus = *tile.EditorObstacles.front()->Mesh();
    // Straight on, then turned about the bus and off to one side of the screen.
    for (const double turn : {0.0, 0.4}) {
        SCOPED_TRACE(turn);
        session.Hold(Key::Left, turn);
        session.Frames(kSettleCameraFrames);
        const auto [columns, rows] = BoxPixels(session.Picture());
        const auto [wantColumns, wantRows] = ProjectedBox(bus);
        ASSERT_LT(columns.lo, columns.hi) << "the box shows";
        EXPECT_NEAR(columns.lo, wantColumns.lo, kTolerance);
        EXPECT_NEAR(columns.hi, wantColumns.hi, kTolerance);
        EXPECT_NEAR(rows.lo, wantRows.lo, kTolerance);
        EXPECT_NEAR(rows.hi, wantRows.hi, kTolerance);
    }
}
