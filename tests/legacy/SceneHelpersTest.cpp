// The older scene helpers: the paged scroller's snapping and nearest-object events, the scene
// singleton, and the older exception dump.
#include "core/legacy/QLScrollPage.h"
#include "core/legacy/QLSharedScripts/QLDebug.h"
#include "core/legacy/Singleton.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Tests three unrelated scene helpers: a scroll page that snaps to one of its items, a singleton
// that creates itself when the scene has none, and the older debug output. The scroll tests move
// the page by hand-made frames and collect the indices it reports as nearest. The other two attach
// LogLines to the engine's log and count how often a text appears.
class Spawner : public Singleton<Spawner> {};

// Collects log text for as long as it lives. The handler holds a pointer to this object, so
// copying is ruled out and the destructor must remove the handler.
struct LogLines {
    LogLines() {
        id = engine::Log::AddHandler(
            [this](engine::LogType, std::string_view text, auto) { lines.emplace_back(text); });
    }
    ~LogLines() { engine::Log::RemoveHandler(id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    int Count(const std::string& part) const {
        int n = 0;
        for (const std::string& line : lines) {
            // Counts each occurrence, not each line, by searching on from one character after the
            // last hit. A message that stands twice within one logged text therefore counts as 2.
            for (size_t at = line.find(part); at != std::string::npos;
                 at = line.find(part, at + 1)) {
                ++n;
            }
        }
        return n;
    }
    std::vector<std::string> lines;
    int id = 0;
};

class ScrollPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World& world = engine::World::Get();
        page = &world.Create("Page").AddComponent<QLScrollPage>();
        for (int i = 0; i < 3; ++i) {
            page->selectableObjects.push_back(
                &world.Create("Item", &page->transform()).transform());
        }
        page->nearestObjectChanged.emplace_back(
            [this](engine::Transform*, int i) { nearest.push_back(i); });
    }
    void TearDown() override {
        engine::Destroy(page->object());
        engine::World::Get().RunDestruction();
    }
    static void Frame(float seconds) {
        engine::Time::BeginFrame(seconds);
        // Start runs before the update, so the page made in SetUp is started in its first frame.
        engine::World::Get().RunStart();
        engine::World::Get().RunUpdate();
    }
    QLScrollPage* page = nullptr;
    std::vector<int> nearest;
};

TEST_F(ScrollPageTest, LinesObjectsUpAndSnapsToTheOneAsked) {
    page->MoveToIndex(2, false);
    EXPECT_FLOAT_EQ(page->selectableObjects[1]->LocalPosition().x, 2.8f);
    // Items stand 2.8 apart, so item 2 is at 5.6 and the page moves to -5.6 to bring it to the
    // origin. Without animation this holds before any frame has run.
    EXPECT_FLOAT_EQ(page->transform().LocalPosition().x, -5.6f);
    Frame(0.016f);
    EXPECT_EQ(nearest, std::vector<int>{2});

    page->MoveToIndex(0, true);
    Frame(0.25f); // half the snap: sin(pi / 4) of the way
    EXPECT_NEAR(page->transform().LocalPosition().x, -5.6f + 5.6f * 0.70710678f, 1e-3f);
    Frame(0.25f);
    EXPECT_NEAR(page->transform().LocalPosition().x, 0, 1e-5f);
    EXPECT_FALSE(page->IsAnimating());
    // Halfway in time the page is at about -1.64, nearest to item 1 at 2.8, so that index is
    // reported on the way before 0.
    EXPECT_EQ(nearest, (std::vector<int>{2, 1, 0}));
}

TEST(SceneSingleton, MakesTheMissingInstanceOnceAndSaysSo) {
    LogLines log;
    Spawner& first = Spawner::Instance();
    EXPECT_EQ(&Spawner::Instance(), &first);
    // Two calls to Instance() but one message: the second finds the object made by the first.
    EXPECT_EQ(log.Count("was needed in the scene, but there is none"), 1);
    engine::Destroy(first.object());
    engine::World::Get().RunDestruction();
}

TEST(OlderDebug, DumpRepeatsTheMessageLine) {
    LogLines log;
    QLSharedScripts::QLDebug::DumpException(std::runtime_error("rail broke"));
    // A single dump holds the message line twice, and the count is set to that.
    EXPECT_EQ(log.Count("Message: rail broke"), 2);
    // Only an action flagged true reaches the log, with the [Network] prefix directly before its
    // text.
    QLSharedScripts::QLDebug::LogNetworkAction("quiet", false);
    QLSharedScripts::QLDebug::LogNetworkAction("lost", true);
    EXPECT_EQ(log.Count("quiet"), 0);
    EXPECT_EQ(log.Count("[Network]lost"), 1);
}

} // namespace
