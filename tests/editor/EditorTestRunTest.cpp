// A test run from the desktop editor plays in the game's own portrait window under the game's own
// light, and Shift+P brings back the editor's landscape window and its long, clear view.
#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "run/TestRunSettings.h"
#include "tests/editor/EditorFixture.h"

#include <gtest/gtest.h>

using namespace editor_test;
using engine::Key;

namespace {

constexpr double kDownloadSeconds = 30;
// The hub has come up and its scene has set what it sets.
constexpr int kHubFrames = 60;
constexpr int kGameWidth = 540;
constexpr int kGameHeight = 960;

struct Light {
    float fogStart;
    float fogEnd;
    engine::Vec3 bend;
};

Light Now() {
    const engine::RenderSettings& s = engine::RenderSettings::Current();
    return {s.fogStart, s.fogEnd, s.bend};
}

void ExpectSame(const Light& seen, const Light& want) {
    EXPECT_FLOAT_EQ(seen.fogStart, want.fogStart);
    EXPECT_FLOAT_EQ(seen.fogEnd, want.fogEnd);
    EXPECT_EQ(seen.bend, want.bend);
}

class EditorTestRunTest : public EditorFixture {
protected:
    void SetUp() override {
        // What the game shows before the editor has changed anything.
        game = Now();
        EditorFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(session.Until(
            [this] {
                return session.Main()->Data().HasEverDownloaded() &&
                       !TWDataStore::IsDownloadingNewData();
            },
            kDownloadSeconds));
    }

    Light game{};
};

} // namespace

TEST_F(EditorTestRunTest, ATestRunTakesTheGamesWindowAndLightAndShiftPGivesTheEditorsBack) {
    const Light editor = Now();
    ASSERT_NE(editor.fogEnd, game.fogEnd) << "the editor sees further than the game";
    ASSERT_EQ(engine::Screen::WindowWidth(), EditorSession::kWidth);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(session.Press("Test"));
        ASSERT_TRUE(session.Until([] { return engine::Scenes::ActiveName() == "main"; }));
        session.Frames(kHubFrames);
        EXPECT_EQ(engine::Screen::WindowWidth(), kGameWidth);
        EXPECT_EQ(engine::Screen::WindowHeight(), kGameHeight);
        EXPECT_EQ(engine::Screen::Width(), kGameWidth) << "the game fills its window";
        ExpectSame(Now(), game);

        session.HoldWith(Key::LeftShift, Key::P);
        ASSERT_TRUE(session.Until([] { return engine::Scenes::ActiveName() == "Editor"; }));
        session.Frames(2);
        EXPECT_FALSE(TestRunSettings::IsInTestingMode);
        EXPECT_EQ(engine::Screen::WindowWidth(), EditorSession::kWidth);
        EXPECT_EQ(engine::Screen::WindowHeight(), EditorSession::kHeight);
        EXPECT_EQ(engine::Screen::Width(), EditorSession::kWidth);
        ExpectSame(Now(), editor);
        ASSERT_TRUE(
            session.Until([this] { return session.Main() && !TWDataStore::IsDownloadingNewData(); },
                          kDownloadSeconds));
    }
}
