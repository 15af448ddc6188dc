/*
 * Drives analytics through QLFirebaseManager and reads back the journal that the desktop services
 * write, so the checks see what was sent and in which order. The desktop services have to start
 * before Create, and set-up finishes only in later frames; until then events wait in a queue.
 * Tests that launch more than once on one folder check what outlives a restart: the reference id
 * and the date of the last device report. One test leaves the desktop services out, so that set-up
 * cannot succeed.
 */
#include "ServiceFixture.h"
#include "engine/scene/Clock.h"
#include "services/QLFirebaseManager.h"
#include "services/QLRemoteConfigData.h"
#include "services/RuntimeUtility.h"

using namespace services_test;

namespace {

// Noon, so that the local date is the UTC date wherever the test runs.
engine::Clock::TimePoint Day(int days) {
    // Day(0) is 1 March and Day(30) is 31 March. The parsed value is used without a check because
    // the text is a fixed, well-formed date.
    return *engine::Clock::Parse("2027-03-01T12:00:00") + std::chrono::days(days);
}

// Starts the desktop services and sets the analytics service up; whether it is.
bool SetUpServices() {
    // Without this start, Create cannot resolve its dependencies and the wait below would end with
    // false.
    DesktopServices::Start(engine::DataFolder::Main());
    QLFirebaseManager::Create(QLRemoteConfigData::Instance());
    return RunFramesUntil([] { return QLFirebaseManager::SetUp(); });
}

std::vector<std::string> Names(const std::vector<Json>& lines) {
    std::vector<std::string> names;
    names.reserve(lines.size());
    for (const Json& line : lines) {
        // Gives "event:Bare" for an event and "customKey:Lang" for a line that has a key instead
        // of a name. A line with neither ends after the colon.
        names.push_back(line.value("type", "") + ":" + line.value("name", line.value("key", "")));
    }
    return names;
}

// Counts over the folder's whole journal, so the result is a running total of all launches made
// there.
int DeviceInfoEvents(const std::filesystem::path& folder) {
    const auto lines = Journal(folder, "analytics");
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const Json& line) {
        return line.value("name", "") == "DeviceInfo";
    }));
}

} // namespace

TEST(Analytics, QueuesEventsUntilSetUpThenSendsThemInOrder) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        DesktopServices::Start(engine::DataFolder::Main());
        auto& analytics = QLFirebaseManager::Analytics();
        analytics.LogEvent("onboarding", "value", "FirstOpen");
        analytics.LogEvent("Resource Pack", "Buy", 1);
        analytics.LogEvent("Score", "ratio", 0.5);
        analytics.LogEvent("EventClaimedRewards", {QLAnalyticsParameter("event", "Santa"),
                                                   QLAnalyticsParameter("level", 2)});
        analytics.LogEvent("Bare");
        // Not part of the queue counted below, which holds the five events only. In the journal
        // this key comes out ahead of them.
        QLFirebaseManager::Crashlytics().SetCustomKey("Lang", "English");
        EXPECT_EQ(analytics.QueuedCount(), 5u);
        EXPECT_EQ(QLRemoteConfigData::Instance().GetEventConfig(),
                  QLRemoteConfigData::kDefaultEvents);

        bool delayedRanSetUp = false;
        // Stores what SetUp says at the moment the action runs, so true proves both that it ran
        // and that set-up was already complete by then.
        QLFirebaseManager::AddDelayedAction([&] { delayedRanSetUp = QLFirebaseManager::SetUp(); });
        QLFirebaseManager::Create(QLRemoteConfigData::Instance());
        // A repeated Create must not start a second set-up: the list of lines below has room for
        // only one DeviceInfo.
        QLFirebaseManager::Create(QLRemoteConfigData::Instance());
        EXPECT_FALSE(QLFirebaseManager::SetUp()) << "set-up finishes on the main thread, later";
        EXPECT_EQ(QLRemoteConfigData::Instance().GetEventConfig(),
                  QLRemoteConfigData::kDefaultEvents);
        ASSERT_TRUE(RunFramesUntil([] { return QLFirebaseManager::SetUp(); }));
        EXPECT_EQ(analytics.QueuedCount(), 0u);
        EXPECT_TRUE(delayedRanSetUp);
        bool ranAtOnce = false;
        // Once set-up is done there is nothing to wait for: the action runs inside this call, with
        // no frame in between.
        QLFirebaseManager::AddDelayedAction([&] { ranAtOnce = true; });
        EXPECT_TRUE(ranAtOnce);
        analytics.LogEvent("Run", "Complete", "5");
        DesktopServices::Stop();

        const std::vector<Json> lines = ReadJournal(folder.path());
        const std::string id = QLFirebaseManager::GetUniqueReferenceId();
        // The five queued events keep their order, the set-up's own device report and reference
        // follow, and the event logged after set-up comes last.
        EXPECT_EQ(Names(lines),
                  (std::vector<std::string>{
                      "customKey:Lang", "event:onboarding", "event:Resource Pack", "event:Score",
                      "event:EventClaimedRewards", "event:Bare", "event:DeviceInfo",
                      "userProperty:Reference", "customKey:Reference", "event:Run"}));
        // Ends the test here if lines are missing, since the checks below index into them.
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[1]["parameters"], Json::parse(R"([{"name":"value","value":"FirstOpen"}])"));
        EXPECT_EQ(lines[2]["parameters"][0]["value"], 1);
        EXPECT_EQ(lines[3]["parameters"][0]["value"], 0.5);
        EXPECT_EQ(lines[4]["parameters"],
                  Json::parse(R"([{"name":"event","value":"Santa"},{"name":"level","value":2}])"));
        EXPECT_EQ(lines[5]["parameters"], Json::array());
        const Json& device = lines[6]["parameters"];
        ASSERT_EQ(device.size(), 4u);
        EXPECT_EQ(device[0]["name"], "item_category");
        // Only the type is checked, because the value may differ from one machine to the next.
        EXPECT_TRUE(device[2]["value"].is_number_integer());
        EXPECT_EQ(device[3]["value"], "540x960");
        EXPECT_EQ(lines[7]["value"], id);
        EXPECT_EQ(lines[8]["value"], id);
    });
}

TEST(Analytics, MakesOneReferenceIdAnInstall) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        ASSERT_TRUE(SetUpServices());
        const std::string id = QLFirebaseManager::GetUniqueReferenceId();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
        // Kept in the folder so that the second launch can compare its own id with this one.
        std::ofstream(folder.path() / "first-id.txt") << id;
    });
    Launch(folder.path(), [&] {
        ASSERT_TRUE(SetUpServices());
        EXPECT_EQ(QLFirebaseManager::GetUniqueReferenceId(), folder.Read("first-id.txt"));
    });
}

TEST(Analytics, SendsDeviceInfoAtMostEveryThirtyDays) {
    TempFolder folder;
    // Pairs of launch day and total so far. Day 0 sends the first report, day 29 is one day too
    // early, day 30 sends the second, and day 31 is only one day after that, so the total stays 2.
    const std::pair<int, int> launches[] = {{0, 1}, {29, 1}, {30, 2}, {31, 2}};
    for (const auto& [day, expected] : launches) {
        Launch(folder.path(), [day] {
            engine::Clock::Set(Day(day));
            ASSERT_TRUE(SetUpServices());
        });
        EXPECT_EQ(DeviceInfoEvents(folder.path()), expected) << "after the launch on day " << day;
    }
}

TEST(Analytics, ReplacesAnUnreadableDeviceInfoDate) {
    TempFolder folder;
    Launch(folder.path(), [] {
        // A stored text that does not parse as a date. It must count as no report yet, so one is
        // sent and today's date takes its place, written as day, month and year without leading
        // zeros.
        engine::PreferenceStore::Main().SetString(QLFirebaseAnalytics::kHardwareEventKey, "31:2:x");
        engine::Clock::Set(Day(0));
        ASSERT_TRUE(SetUpServices());
        EXPECT_EQ(engine::PreferenceStore::Main().GetString(QLFirebaseAnalytics::kHardwareEventKey),
                  "1:3:2027");
    });
    EXPECT_EQ(DeviceInfoEvents(folder.path()), 1);
}

TEST(Analytics, WithoutAPlugInNothingIsSentAndTheDefaultsStay) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        LogCapture log;
        // Settings and runtime helper are set up by hand and DesktopServices::Start is left out,
        // which is what leaves Create without a service to find.
        ServiceSettings::Load(engine::DataFolder::Main());
        RuntimeUtility::Create();
        QLFirebaseManager::Analytics().LogEvent("Tutorial", "Started", "MAX");
        // Without a config object this only logs a message. The call with one, below, is the
        // attempt that then fails on its dependencies.
        QLFirebaseManager::Create();
        EXPECT_TRUE(log.Has("You are calling Create without passing in QLRemoteConfigDataBase"));
        QLFirebaseManager::Create(QLRemoteConfigData::Instance());
        for (int i = 0; i < 5; ++i) {
            RunFrame();
        }
        EXPECT_TRUE(log.Has("QLFirebaseManager:: Manager: Could not resolve all dependencies"));
        EXPECT_FALSE(QLFirebaseManager::SetUp());
        EXPECT_FALSE(QLFirebaseManager::RemoteConfig().HasFetched());
        // The event logged before Create is still waiting: a failed set-up neither sends the queue
        // nor empties it.
        EXPECT_EQ(QLFirebaseManager::Analytics().QueuedCount(), 1u);
        EXPECT_EQ(QLRemoteConfigData::Instance().GetEventConfig(),
                  QLRemoteConfigData::kDefaultEvents);
    });
    EXPECT_TRUE(ReadJournal(folder.path()).empty());
}

TEST(Analytics, TheTestCrashSwitchFailsOnPurposeAndTheGameGoesOn) {
    TempFolder folder;
    folder.Write("settings.json", R"({"FirebaseSettings": {"testCrashlytics": true}})");
    Launch(folder.path(), [] {
        LogCapture log;
        ASSERT_TRUE(SetUpServices());
        EXPECT_TRUE(RunFramesUntil([&] { return log.Has("Test Crash! Please Ignore!"); }));
        EXPECT_TRUE(log.Has("QLFirebaseManager:: Crashlytics: TEST CRASHING NOW!"));
        // One more frame after the crash message shows that the loop survives the deliberate
        // failure.
        RunFrame();
    });
}
