// The program's first scene as it opens, and the loaders' timed stages.
#include "app/MainScenePreparation.h"
#include "core/PlayerData.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/SpriteAtlas.h"
#include "run/LoadGame.h"
#include "run/LoadWebGame.h"
#include "services/PlatformPlugins.h"
#include "services/QLAdMobManager.h"
#include "services/QLConsentManagement.h"
#include "standins/ConsentFormOverlay.h"
#include "tests/services/ServiceFixture.h"
#include "tools/drive/Driver.h"

using namespace services_test;

namespace {

// The debug geography makes the consent form necessary wherever the test is run.
constexpr const char* kEEA =
    R"({"ConsentManagementSettings": {"debugModeEnabled": true, "debugGeography": "EEA"}})";

// One run of the program on the folder, in a child process of its own.
void Program(const std::filesystem::path& folder,
             const std::function<void(curbstorm::Driver&)>& body,
             curbstorm::DriveOptions options = {}) {
    // Text still in the buffer would be copied into the child by fork and printed a second time
    // when the child flushes.
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Everything in this branch happens in the child's copy of memory, so the parent sees only its
    // exit status and the files it writes. Exit status 2 means the boot failed, 1 that a check
    // failed and 0 that all went well.
    if (child == 0) {
        options.dataDir = folder;
        std::string error;
        auto driver = curbstorm::Driver::Boot(options, error);
        if (!driver) {
            std::fprintf(stderr, "boot failed: %s\n", error.c_str());
            _exit(2);
        }
        body(*driver);
        // The driver must be destroyed by hand, because _exit runs no destructors and flushes no
        // streams. Doing it before the status is worked out also lets failures during shutdown
        // count.
        driver.reset();
        std::fflush(stdout);
        // A plain return would let the child go on to run the remaining tests itself. HasFailure
        // also sees failures the test had before the fork, since they were copied along.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so WIFEXITED is checked first and a crash
    // counts as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// One frame, and a moment of real time: the engine loads the next scene on a thread of its own,
// which a driver running frames flat out would otherwise outpace.
void Step(curbstorm::Driver& driver, long frames = 1) {
    // The pause comes after every single frame, not once at the end, so 180 frames give the
    // loading thread at least 180 milliseconds.
    for (long i = 0; i < frames; ++i) {
        driver.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

engine::Ref<LoadGame> Loader() {
    return engine::World::Get().FindObjectOfType<LoadGame>();
}

bool InGame() {
    return engine::Scenes::ActiveName() == LoadGame::kGameScene;
}

// Looks through the parameters of all analytics events in the folder, from every launch made on
// it. A parameter without a value, or with one that is not this very text, adds nothing.
int AnalyticsValues(const std::filesystem::path& folder, const std::string& value) {
    int count = 0;
    for (const Json& line : Journal(folder, "analytics")) {
        for (const Json& parameter : line.value("parameters", Json::array())) {
            const auto text = parameter.find("value");
            count += text != parameter.end() && *text == value ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(Startup, TheLoadingScreenBringsUpTheGameThroughItsWaitsWithTheBarFilling) {
    TempFolder folder;
    Program(folder.path(), [](curbstorm::Driver& driver) {
        EXPECT_EQ(engine::Scenes::ActiveName(), "Loading");
        const engine::Ref<LoadGame> loader = Loader();
        ASSERT_TRUE(loader);
        std::vector<float> widths;
        double advertsAt = 0;
        for (int frame = 0; frame < 300 && !InGame(); ++frame) {
            // Only changes of width are kept, so the entries are the successive steps of the bar
            // however many frames each one lasted.
            if (widths.empty() || widths.back() != loader->BarWidth()) {
                widths.push_back(loader->BarWidth());
            }
            // Zero stands for not seen yet, so the time is taken once, on the first frame that
            // finds the adverts created.
            if (advertsAt == 0 &&
                QLAdMobManager::CreationStatus() != QLAdMobCreationStatus::NotCreated) {
                advertsAt = engine::Time::TimeSinceStartAsDouble();
            }
            Step(driver);
        }
        ASSERT_TRUE(InGame());
        EXPECT_NEAR(advertsAt, 1.5, 0.05) << "adverts are created once the first waits are over";
        // The switch waits for the engine's loading thread as well.
        EXPECT_GT(engine::Time::TimeSinceStartAsDouble(), 1.5);
        EXPECT_LT(engine::Time::TimeSinceStartAsDouble(), 2.5);
        ASSERT_GE(widths.size(), 3u);
        // The bar starts at 0, jumps to 0.1 and then to 0.3 as the waits pass. From there it must
        // rise with each recorded change and stay under 0.5 until the scene switches.
        EXPECT_FLOAT_EQ(widths[0], 0.0f);
        EXPECT_FLOAT_EQ(widths[1], 0.1f);
        EXPECT_FLOAT_EQ(widths[2], 0.3f);
        for (size_t i = 3; i < widths.size(); ++i) {
            EXPECT_GT(widths[i], widths[i - 1]);
            EXPECT_LT(widths[i], 0.5f);
        }
        EXPECT_EQ(PlayerData::OnboardingCompleted(), 1);
    });
    // A second launch on the same folder. The counts below cover both launches, so a 1 means that
    // the second one did not record the event again.
    Program(folder.path(), [](curbstorm::Driver& driver) {
        Step(driver, 180);
        EXPECT_TRUE(InGame());
    });
    EXPECT_EQ(AnalyticsValues(folder.path(), "FirstOpen"), 1);
    EXPECT_EQ(AnalyticsValues(folder.path(), "LoadingScreen"), 1);
}

// The hub as it stands once it is up, with what may differ from launch to launch left out.
Json HubOnArrival(curbstorm::Driver& driver) {
    std::string error;
    std::string output;
    EXPECT_TRUE(
        driver.Run(*curbstorm::ParseDriveCommand("until MenuMain2 120", error), output, error))
        << error;
    EXPECT_TRUE(driver.Run(*curbstorm::ParseDriveCommand("state", error), output, error));
    Json state = Json::parse(output);
    // The two launches compared reach the hub at different moments, so the clock would make equal
    // states differ.
    state.erase("time");
    // A picture still in memory once it is on the GPU is held twice.
    Json held = Json::array();
    for (const char* atlas : curbstorm::MainScenePreparation::kAtlases) {
        // An atlas is listed only if it loads and its texture still has pixels in memory. The list
        // goes into the state, so it is compared between the launches along with everything else.
        if (const auto loaded = engine::SpriteAtlas::Load(atlas);
            loaded && !loaded->GetTexture()->Pixels().empty()) {
            held.push_back(atlas);
        }
    }
    state["atlasPixelsHeld"] = held;
    return state;
}

TEST(Startup, TheGameSceneReadAheadOnItsThreadComesUpAsOneReadInItsLoad) {
    constexpr long kMostFrames = 20000;
    TempFolder aheadFolder;
    TempFolder inLoadFolder;
    curbstorm::DriveOptions options;
    options.skipTutorial = true;
    Program(
        aheadFolder.path(),
        [&aheadFolder](curbstorm::Driver& driver) {
            // As the game runs: the game scene's files are read behind the waits, on a thread.
            engine::Scenes::SetBackgroundLoading(true);
            // The limit keeps a load that never finishes from hanging the test. With the pause in
            // each step it allows at least 20 seconds of real time.
            for (long frame = 0; frame < kMostFrames && !InGame(); ++frame) {
                Step(driver);
            }
            // The launch runs in a child process, so the state travels back to the test through a
            // file.
            aheadFolder.Write("hub.json", HubOnArrival(driver).dump());
        },
        options);
    Program(
        inLoadFolder.path(),
        [&inLoadFolder](curbstorm::Driver& driver) {
            // This launch does not switch background loading on, so its hub is the reference for
            // the one read ahead.
            inLoadFolder.Write("hub.json", HubOnArrival(driver).dump());
        },
        options);
    const Json ahead = Json::parse(aheadFolder.Read("hub.json"));
    const Json inLoad = Json::parse(inLoadFolder.Read("hub.json"));
    EXPECT_EQ(ahead, inLoad);
    // The fallback of -1 makes a state without an error count fail instead of passing as zero
    // errors.
    EXPECT_EQ(ahead.value("errors", -1), 0);
    EXPECT_EQ(ahead["atlasPixelsHeld"], Json::array());
}

TEST(Startup, TheConsentFormHoldsTheGameSceneUntilItIsAnswered) {
    TempFolder folder;
    // Has to be written before the program boots on the folder.
    folder.Write("settings.json", kEEA);
    Program(folder.path(), [](curbstorm::Driver& driver) {
        driver.RunSeconds(3);
        const engine::Ref<LoadGame> loader = Loader();
        ASSERT_TRUE(loader);
        ASSERT_TRUE(loader->sceneLoadOp) << "the game scene loads behind the form";
        EXPECT_TRUE(QLConsentManagement::ConsentFormShowing());
        EXPECT_TRUE(ConsentFormOverlay::Instance().Showing());
        // Ten seconds without an answer, far beyond the usual waits, must change nothing: the
        // loading scene stays, the bar stays below half and no adverts are created.
        driver.RunSeconds(10);
        EXPECT_EQ(engine::Scenes::ActiveName(), "Loading");
        EXPECT_LT(loader->BarWidth(), 0.5f);
        EXPECT_EQ(QLAdMobManager::CreationStatus(), QLAdMobCreationStatus::NotCreated);

        std::string error;
        std::string output;
        ASSERT_TRUE(driver.Run(*curbstorm::ParseDriveCommand("press ConsentAcceptAll", error),
                               output, error))
            << error;
        // Waits for the form to close first, so that the frames counted next begin at the close
        // and not at the press.
        for (int frame = 0; frame < 60 && QLConsentManagement::ConsentFormShowing(); ++frame) {
            Step(driver);
        }
        // Declared outside the loop because its value is the result. If the game scene never comes
        // up it ends at 10, and the check for at most 3 fails.
        int frames = 0;
        for (; frames < 10 && !InGame(); ++frames) {
            Step(driver);
        }
        EXPECT_LE(frames, 3) << "activation waits no more than two frames after the close";
        driver.RunFrames(2);
        EXPECT_NE(QLAdMobManager::CreationStatus(), QLAdMobCreationStatus::NotCreated)
            << "the close of the form creates the adverts";
    });
}

namespace {

// A consent platform that has not settled: adverts may not be requested yet, no form is asked
// for, and whether the status may still change is the case's.
class UndecidedConsent final : public ConsentPlugin {
public:
    // The one answer that differs between the cases: with false there is nothing to wait for, with
    // true the loader may hope for a decision.
    explicit UndecidedConsent(bool updatable)
        : updatable_(updatable) {}
    void Bind(std::shared_ptr<ConsentCallbacks>, bool) override {}
    void SetDebugSettings(int32_t, const std::string&) override {}
    void Create(bool, const std::string&) override {}
    void LoadConsentForm() override {}
    void ShowConsentForm() override {}
    void ResetConsent() override {}
    bool CanRequestAds() override { return false; }
    bool ShouldShowConsentForm() override { return false; }
    bool CanUpdateConsentStatus() override { return updatable_; }
    bool GetConsentForNetwork(int32_t) override { return false; }
    bool GetConsentForNetworkWithoutIABReg(int32_t) override { return false; }
    void GetConsentStrings(std::string&, std::string&) override {}
    void SetVerboseLogging(bool) override {}

private:
    bool updatable_;
};

// One frame as the loader stood after it: the time since the start, the width of the bar and
// whether the game scene's load had begun.
struct Stage {
    double at;
    float width;
    bool loading;
};

// The bar and the load, frame by frame, until the game scene is up.
std::vector<Stage> RunLoader(bool updatable) {
    // The platform has to be installed before the loader is created, so that the loader meets this
    // consent from its first frame.
    PlatformPlugins::InstallConsent(std::make_shared<UndecidedConsent>(updatable));
    // An empty scene under the game scene's name lets the loader finish its switch without the
    // real game being loaded.
    engine::Scenes::Register({LoadGame::kGameScene, nullptr, [] {}});
    const engine::Ref<LoadGame> loader =
        engine::World::Get().Create("Loader").AddComponent<LoadGame>();
    std::vector<Stage> stages;
    // The reference turns false once the scene switch destroys the loader. It is tested again
    // after the frame, because that frame may be the one that destroys it, and the last entry is
    // then the frame before the switch.
    for (int frame = 0; frame < 600 && loader; ++frame) {
        RunFrame();
        if (loader) {
            stages.push_back({engine::Time::TimeSinceStartAsDouble(), loader->BarWidth(),
                              loader->sceneLoadOp != nullptr});
        }
    }
    return stages;
}

// Gives the index of the first match, or the size of the list when there is none, so a result has
// to be compared with the size before it is used as an index.
size_t FirstFrame(const std::vector<Stage>& stages, const std::function<bool(const Stage&)>& is) {
    return static_cast<size_t>(std::find_if(stages.begin(), stages.end(), is) - stages.begin());
}

} // namespace

TEST(Startup, UndecidedConsentWaitsOneSecondAndThenAtMostThreeMore) {
    for (const bool updatable : {false, true}) {
        SCOPED_TRACE(updatable ? "status can still change" : "status cannot change");
        TempFolder folder;
        Launch(folder.path(), [&] {
            DesktopServices::Start(engine::DataFolder(folder.path()));
            const std::vector<Stage> stages = RunLoader(updatable);
            // The wait for consent shows as a bar from 0.2 up to, but not including, 0.3. It
            // should begin at 2.5 seconds, which is the 1.5 seconds of first waits plus the one
            // second of the test's name.
            const size_t wait = FirstFrame(
                stages, [](const Stage& s) { return s.width >= 0.2f && s.width < 0.3f; });
            const size_t load = FirstFrame(stages, [](const Stage& s) { return s.loading; });
            ASSERT_LT(load, stages.size());
            ASSERT_LT(wait, load);
            EXPECT_NEAR(stages[wait].at, 2.5, 0.05);
            if (!updatable) {
                // When the status cannot change the long wait is skipped, and the load begins two
                // frames after the bar reached 0.2. The return leaves only this launch's body, so
                // the loop goes on to the other case.
                EXPECT_EQ(load - wait, 2u);
                return;
            }
            // The long wait runs its full three seconds, 2.5 + 3 = 5.5, and a few frames pass
            // before the load begins.
            EXPECT_NEAR(stages[load].at, 5.55, 0.05);
            const size_t half = FirstFrame(stages, [](const Stage& s) { return s.at >= 4.0; });
            // At 4.0 seconds half of the three-second wait is over, so the bar has covered half of
            // the way from 0.2 to 0.3. On the last frame before the load it has reached 0.3.
            EXPECT_NEAR(stages[half].width, 0.25f, 0.01f);
            EXPECT_FLOAT_EQ(stages[load - 1].width, 0.3f);
        });
    }
}

TEST(Startup, TheArtworkGrowsOnlyOnScreensTallerThanTheDesign) {
    // The expected scales fit a design five units high for every three wide. A 1080 by 2400 screen
    // has a ratio of 2.2222, and 2.2222 / 1.6667 gives 1.3333. At 1080 by 1800 the ratios are
    // equal. At 768 by 1024 the quotient would be 0.8, but the artwork is not made smaller, so 1
    // is expected.
    const struct {
        int width;
        int height;
        float scale;
    } screens[] = {{1080, 2400, 1.3333334f}, {1080, 1800, 1.0f}, {768, 1024, 1.0f}};
    for (const auto& s : screens) {
        engine::Screen::SetSize(s.width, s.height);
        engine::SceneObject& art = engine::World::Get().Create("Art");
        // Asleep, so that its start-up never runs.
        engine::SceneObject& holder = engine::World::Get().Create("Loader");
        // Must come before the component is added, or the loader would already belong to an active
        // object.
        holder.SetActive(false);
        LoadGame& loader = holder.AddComponent<LoadGame>();
        loader.preloader = art;
        loader.SetPreloaderSize();
        EXPECT_NEAR(art.transform().LocalScale().x, s.scale, 1e-4f) << s.width << "x" << s.height;
    }
}

TEST(Startup, TheWebLoaderFillsItsBarInSixSecondsAndEndsWithoutADemoScene) {
    engine::World& world = engine::World::Get();
    engine::SceneObject& parent = world.Create("LoaderParent");
    engine::Sprite& bar = world.Create("Bar", &parent.transform()).AddComponent<engine::Sprite>();
    bar.SetMode(engine::SpriteMode::Filled);
    engine::Sprite& spinner =
        world.Create("Spin", &parent.transform()).AddComponent<engine::Sprite>();
    LoadWebGame& loader = world.Create("WebLoader").AddComponent<LoadWebGame>();
    // The references are filled in by hand before the first frame runs, because the loader starts
    // its work with them then.
    loader.LoaderParent = parent;
    loader.loadingBar = bar;
    loader.loadingRotationSpriteOne = spinner;
    // Taken as a starting count, so that only errors logged during this test matter. There is no
    // demo scene here to go on to, and reaching the end must not log one.
    const uint64_t errors = engine::Log::ErrorCount();
    // Turns seconds into whole frames at 60 a second. Rounding keeps a product that falls just
    // short of a whole number from losing a frame.
    const auto runFor = [](double seconds) {
        for (long i = 0; i < std::lround(seconds * 60); ++i) {
            RunFrame();
        }
    };
    // After 63 frames the parent has grown to full size and the spinner is still hidden.
    runFor(1.05);
    EXPECT_NEAR(parent.transform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(spinner.object().ActiveSelf());
    // Another 354 frames make 6.95 seconds in all, and the bar is not yet full. The 12 frames
    // after that reach 7.15, so it fills up around second 7: one second of growing and six of
    // filling. The spinner appears only then.
    runFor(5.9);
    EXPECT_LT(bar.FillAmount(), 1.0f);
    runFor(0.2);
    EXPECT_EQ(bar.FillAmount(), 1.0f);
    EXPECT_TRUE(spinner.object().ActiveSelf());
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
}
