// A real run of the shipped course, through the real rider: coin rows, arcs and obstacle coins,
// the magnet, the death rocket's rings, the revive prompt and the cells going behind the rider.
// However the coins leave the track, each goes back to the pool once.
#include "RunFixture.h"
#include "core/GameData.h"
#include "player/GamePlayer.h"
#include "run/CoinCircleGenerator.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

using namespace curbstorm;
using run_test::LogCapture;

namespace {

constexpr const char* kTwice = "Inactive coins already has this coin!";

class CoinPoolRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        DriveOptions options;
        options.scene = "main";
        options.skipTutorial = true;
        options.gems = 1000;
        driver = Driver::Boot(options, error);
        ASSERT_TRUE(driver) << error;
        driver->RunFrames(2);
        controller = csTottergo::Instance.Get();
        pool = GameCoinManager::GetInstance();
        ASSERT_TRUE(controller && pool);
    }

    static PlayerState State() { return GamePlayer::GamePlayerPlayerState(); }

    // Runs until `done` holds, for at most `seconds` of play.
    template <class Done> bool RunUntil(Done done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += 0.1) {
            driver->RunSeconds(0.1);
        }
        return done();
    }

    void Press(const std::string& control) {
        std::string error;
        std::string output;
        ASSERT_TRUE(
            driver->Run(*ParseDriveCommand("until " + control + " 20", error), output, error))
            << error;
        ASSERT_TRUE(driver->Run(*ParseDriveCommand("press " + control, error), output, error))
            << error;
    }

    // Each coin the pool made is on the track or pooled, never both nor twice; each one on the
    // track stands in exactly one live cell, and no cell holds a pooled coin.
    void ExpectEachCoinOnce(const std::string& when) const {
        std::map<const Coin*, int> listed;
        std::map<const Coin*, bool> onTrack;
        for (const auto& coin : pool->coins) {
            ++listed[coin.Get()];
            onTrack[coin.Get()] = true;
        }
        for (const auto& coin : pool->eventCoin) {
            ++listed[coin.Get()];
            onTrack[coin.Get()] = true;
        }
        for (const auto& coin : pool->inactiveCoins) {
            ++listed[coin.Get()];
        }
        for (const auto& coin : pool->inactiveEventCoins) {
            ++listed[coin.Get()];
        }
        for (const auto& [coin, count] : listed) {
            EXPECT_EQ(count, 1) << when << ": a coin in " << count << " of the pool's lists";
        }
        std::map<const Coin*, int> held;
        for (const auto& cell : controller->cells) {
            for (const auto& coin : cell->m_Coins) {
                ++held[coin.Get()];
                EXPECT_TRUE(onTrack[coin.Get()]) << when << ": a cell holds a pooled coin";
            }
        }
        for (const auto& [coin, track] : onTrack) {
            if (track) {
                EXPECT_EQ(held[coin], 1)
                    << when << ": a coin on the track in " << held[coin] << " cells";
            }
        }
    }

    std::unique_ptr<Driver> driver;
    csTottergo* controller = nullptr;
    GameCoinManager* pool = nullptr;
};

} // namespace

TEST_F(CoinPoolRunTest, EveryCoinGoesBackToThePoolOnce) {
    LogCapture log;
    const int32_t made = static_cast<int32_t>(pool->coins.size() + pool->inactiveCoins.size());
    GameData::IsInvincible = true;
    Press("TapToPlay");
    ASSERT_TRUE(RunUntil([] { return GameData::GameState == GameState::Playing; }, 5));
    GameData::MagnetTimeRemaining = 30;
    driver->RunSeconds(40);
    ExpectEachCoinOnce("riding with the magnet");
    EXPECT_GT(GameData::CoinsCollectedOnRun, 0);

    // The next crash launches the death rocket, which lays rings ahead of the rider.
    GameData::ShouldDeathRocket = true;
    GameData::IsInvincible = false;
    ASSERT_TRUE(RunUntil([] { return State() == PlayerState::DeathRocket; }, 60));
    const int32_t beforeRings = GameData::CoinsCollectedOnRun;
    ASSERT_TRUE(RunUntil([] { return State() == PlayerState::Dead; }, 20));
    EXPECT_GT(GameData::CoinsCollectedOnRun, beforeRings) << "no ring coin was collected";
    ExpectEachCoinOnce("after the rocket");
    Press("ButtonSaveMe");
    ASSERT_TRUE(RunUntil([] { return State() == PlayerState::Running; }, 5));

    // A plain crash hides the coins behind the revive prompt; the revive rebuilds the course.
    ASSERT_TRUE(RunUntil([] { return State() == PlayerState::Dead; }, 120));
    driver->RunSeconds(2);
    ExpectEachCoinOnce("behind the revive prompt");
    for (const auto& coin : pool->coins) {
        EXPECT_FALSE(coin->object().ActiveSelf()) << "a coin shows behind the revive prompt";
    }
    Press("ButtonSaveMe");
    ASSERT_TRUE(RunUntil([] { return State() == PlayerState::Running; }, 5));
    ExpectEachCoinOnce("after the revive");

    driver->RunSeconds(5);
    controller->EndGame();
    ExpectEachCoinOnce("after the run");
    EXPECT_GE(static_cast<int32_t>(pool->coins.size() + pool->inactiveCoins.size()), made);
    EXPECT_EQ(std::count(log.warnings.begin(), log.warnings.end(), kTwice), 0);
}
