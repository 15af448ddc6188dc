// What the editor's screens keep between passes: each inspected object its own scroll position,
// so that a long inspector scrolled for one object does not show the next one scrolled too.
#include "editor/TWMain.h"
#include "editor/TWSegmentInstance.h"
#include "engine/gui/Gui.h"
#include "tests/editor/EditorFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace editor_test;

namespace {

// A row a tile: more than the inspector's height holds.
constexpr int kTiles = 40;
constexpr int kNotches = 4;

class EditorWindowsTest : public EditorFixture {
protected:
    // Where the inspector's first button stands now, pixels from the top.
    float RenameTop() {
        session.Frames(2);
        engine::GuiRect rect;
        EXPECT_TRUE(engine::Gui::FindControl("Rename", rect));
        return rect.y;
    }
};

} // namespace

TEST_F(EditorWindowsTest, EachInspectedObjectKeepsWhereItsInspectorWasScrolled) {
    TWMain& main = *session.Main();
    for (const char* name : {"Long A", "Long B"}) {
        const auto segment = main.CreateNewSegmentInWorkspace(name);
        ASSERT_TRUE(segment);
        for (int i = 0; i < kTiles; ++i) {
            main.CreateNewTileInSegment(*segment, fmt::format("{} {}", name, i));
        }
        // Folded, so that both rows stay in the hierarchy's view.
        segment->_Expanded = false;
    }
    session.Frames(2);
    ASSERT_TRUE(session.Press("Long A"));
    const float top = RenameTop();
    ASSERT_TRUE(session.ScrollOver("Rename", kNotches));
    const float scrolled = RenameTop();
    ASSERT_LT(scrolled, top) << "the wheel scrolls a long inspector";

    ASSERT_TRUE(session.Press("Long B"));
    EXPECT_FLOAT_EQ(RenameTop(), top) << "another object's inspector starts at its top";
    ASSERT_TRUE(session.Press("Long A"));
    EXPECT_FLOAT_EQ(RenameTop(), scrolled) << "and the first comes back where it was left";
}
