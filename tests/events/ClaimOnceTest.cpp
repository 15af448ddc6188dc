// A rung is paid once: a second claim is refused, and a launch that ends straight after a claim,
// with nothing flushed after it, comes back with the rung both paid and marked. Each launch is a
// child process on one data folder.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/EventHandler.h"
#include "services/QLRemoteConfigData.h"
#include "tests/support/GameLaunch.h"

namespace {

constexpr int32_t kCoinRung = 2; // "Cactus": Coin 2000

// A launch on the folder's store with the event component as the scene makes it.
bool Launch(const std::filesystem::path& folder, const std::function<void(EventHandler&)>& play) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        engine::PreferenceStore::SetMain(engine::PreferenceStore::Open(folder, error));
        engine::Clock::Set(*engine::Clock::Parse("2027-03-01T12:00:00"));
        EventHandler& events = engine::World::Get().Create("Events").AddComponent<EventHandler>();
        events.ApplyEventList(EventHandler::ParseEventList(QLRemoteConfigData::kDefaultEvents));
        events.hasProcessedRemoteConfig = true;
        GameData::LoadSavedData();
        play(events);
        // Ended as a phone ends an app: whatever was not flushed is lost.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ClaimOnce, ARungIsPaidOnceAcrossASecondTapAndAnEndedLaunch) {
    launch_test::TempFolder folder;
    ASSERT_TRUE(Launch(folder.path(), [](EventHandler&) {
        EventHandler::SetCurrentEventID(0);
        EventHandler::SetStartTime();
        EventHandler::SetCurrentEventStarted(true);
        PlayerData::SetOpenedEventRewards(
            {true, true, false, false, false, false, false, false, false, false});
        PlayerData::SetEventCoins(150);
        PlayerData::SetCoins(100);
        PlayerData::SaveAll();
    }));
    ASSERT_TRUE(Launch(folder.path(), [](EventHandler&) {
        GameData::SetCoinsToSpend(PlayerData::Coins());
        EXPECT_TRUE(EventHandler::ClaimRung(kCoinRung, RewardType::Coin, 2000));
        EXPECT_FALSE(EventHandler::ClaimRung(kCoinRung, RewardType::Coin, 2000))
            << "a second tap on the same rung";
        EXPECT_EQ(PlayerData::Coins(), 2100);
    }));
    ASSERT_TRUE(Launch(folder.path(), [](EventHandler&) {
        EXPECT_EQ(PlayerData::Coins(), 2100) << "paid, and kept";
        EXPECT_TRUE(PlayerData::OpenedEventRewards()[kCoinRung]) << "marked with the payment";
        GameData::SetCoinsToSpend(PlayerData::Coins());
        EXPECT_FALSE(EventHandler::ClaimRung(kCoinRung, RewardType::Coin, 2000));
        EXPECT_EQ(PlayerData::Coins(), 2100);
    }));
}

} // namespace
