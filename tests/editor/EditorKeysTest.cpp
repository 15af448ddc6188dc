// The editor's keys act on the scene only while no text field has the keyboard, a chord within
// one frame still reaches the field, and the grid's step stays positive however long '-' is held.
#include "editor/TWMain.h"
#include "editor/TWObstacleData.h"
#include "editor/TWObstacleInstance.h"
#include "editor/TWSegmentInstance.h"
#include "editor/TWSettings.h"
#include "editor/TWTileInstance.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Application.h"
#include "tests/editor/EditorFixture.h"

#include <gtest/gtest.h>

using namespace editor_test;
using engine::Key;

namespace {

class EditorKeysTest : public EditorFixture {};

} // namespace

// The bus stays selected throughout, since Shift with the add button selects what it made. The
// same half second of W is held twice: under the field's focus it must leave z at 0, and after
// Escape it must move the bus, which proves that the earlier zeros came from the focus and not
// from a lost selection.
TEST_F(EditorKeysTest, KeysAndEscapeLeaveTheSceneAloneWhileATextFieldHasTheKeyboard) {
    TWMain& main = *session.Main();
    ASSERT_TRUE(session.Press("New Tile"));
    ASSERT_TRUE(session.Press("Create"));
    ASSERT_EQ(main.WorkspaceTiles().size(), 1u);
    ASSERT_TRUE(session.PressWith(Key::LeftShift, "+ Obstacle"));
    const auto& tile = *main.WorkspaceTiles().front();
    ASSERT_EQ(tile.EditorObstacles.size(), 1u);
    // A reference to the live record, so each later read sees the position of that moment.
    const TWObstacleData& bus = tile.EditorObstacles.front()->Record();

    ASSERT_TRUE(session.Press("Tiles"));
    ASSERT_TRUE(session.Press("##TileSearch"));
    session.Frames(2);
    // Without the focus the checks that follow would fail for the wrong reason, so the test ends
    // here.
    ASSERT_TRUE(engine::Gui::TextFieldHasKeyboard());
    session.Hold(Key::W, 0.5);
    session.Tap(Key::LeftBracket);
    session.Hold(Key::Minus, 0.5);
    EXPECT_FLOAT_EQ(bus.StartPosition().z, 0);
    EXPECT_FLOAT_EQ(bus.StartPosition().x, 0);
    EXPECT_FLOAT_EQ(TWSettings::Gridstep, TWSettings::GridStepDefault);
    session.Tap(Key::Escape);
    EXPECT_TRUE(session.Driver().App().IsRunning()) << "Escape only leaves the field";
    session.Frames(2);
    EXPECT_FALSE(engine::Gui::TextFieldHasKeyboard());

    session.Hold(Key::W, 0.5);
    EXPECT_GT(bus.StartPosition().z, 1.0f) << "the keys reach the bus again";
}

// The chord's four key events arrive in one feed. If the field missed them, "Quick" would join the
// name already there instead of replacing it, and the comparison at the end would fail.
TEST_F(EditorKeysTest, AQuickCtrlASelectsTheWholeField) {
    ASSERT_TRUE(session.Press("New Seg."));
    ASSERT_TRUE(session.Press("##Name"));
    session.Frames(2);
    ASSERT_TRUE(engine::Gui::TextFieldHasKeyboard());
    session.Chord(Key::LeftCtrl, Key::A);
    session.Type("Quick");
    ASSERT_TRUE(session.Press("Create"));
    ASSERT_EQ(session.Main()->WorkspaceSegments().size(), 1u);
    EXPECT_EQ(session.Main()->WorkspaceSegments().front()->Name(), "Quick");
}

TEST_F(EditorKeysTest, TheGridStepStaysPositive) {
    // Long enough to take an unbounded step from 1.5 below zero.
    session.Hold(Key::Minus, 9);
    EXPECT_GT(TWSettings::Gridstep, 0);
    // Backspace puts the step back to its default, wherever the held key left it.
    session.Tap(Key::Backspace);
    EXPECT_FLOAT_EQ(TWSettings::Gridstep, TWSettings::GridStepDefault);
}

// The counterpart of the first test: with no field focused, Escape stops the application.
TEST_F(EditorKeysTest, EscapeQuitsTheEditor) {
    session.Tap(Key::Escape);
    session.Frames(2);
    EXPECT_FALSE(session.Driver().App().IsRunning());
}
