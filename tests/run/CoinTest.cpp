// The coin pool never refuses a coin and never takes one back twice; arcs fill with the run's
// speed; a ring pays once, and only a rider on its own side of the track reaches it.
#include "run/Coin.h"

#include "RunFixture.h"
#include "engine/scene/Time.h"
#include "run/CoinCircleGenerator.h"
#include "run/CoinCurveGenerator.h"

using namespace run_test;

namespace {

class CoinTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        cell = stCell::Make(engine::Vec3(0, 0, 100), enCellDir::North, enCellType::Run, nullptr);
        controller->cells = {cell};
    }

    std::shared_ptr<stCell> cell;
};

} // namespace

TEST_F(CoinTest, AnEmptyPoolMakesOneMore) {
    std::vector<Coin*> out;
    out.reserve(csTottergo::CoinPoolSize);
    for (int i = 0; i < csTottergo::CoinPoolSize; ++i) {
        out.push_back(&coins->SpawnCoin(engine::Vec3(0, 0, static_cast<float>(i))));
    }
    EXPECT_TRUE(coins->inactiveCoins.empty());
    Coin& extra = coins->SpawnCoin(engine::Vec3(1, 2, 3));
    EXPECT_EQ(coins->coins.size(), 201u);
    EXPECT_EQ(extra.Position, engine::Vec3(1, 2, 3));
    EXPECT_TRUE(extra.object().ActiveSelf());
}

TEST_F(CoinTest, GivingACoinBackTwiceWarnsAndChangesNothing) {
    LogCapture log;
    Coin& coin = coins->SpawnCoin(engine::Vec3(0, 1, 0));
    coins->DestroyCoin(coin, CoinDestroyReason::PlayerPickup);
    const size_t idle = coins->inactiveCoins.size();
    coins->DestroyCoin(coin, CoinDestroyReason::PlayerPickup);
    EXPECT_EQ(coins->inactiveCoins.size(), idle);
    EXPECT_TRUE(coins->coins.empty());
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Inactive coins already has this coin!"});
    EXPECT_FALSE(coin.IsActive);
    EXPECT_EQ(coin.Position.y, Coin::HiddenHeight);
}

TEST_F(CoinTest, ArcsHoldMoreCoinsAtHigherSpeedsAndNeverTooMany) {
    const std::vector<std::tuple<float, int32_t, int32_t, int32_t>> cases{
        {0.4f, 6, 10, 6}, {0.8f, 6, 10, 10}, {0.8f, 0, 100, 100}, {3.0f, 90, 100, 100}};
    for (const auto& [speed, lo, hi, expected] : cases) {
        GameData::PlayerRunSpeed = speed;
        EXPECT_EQ(CoinCurveGenerator::CoinCount(lo, hi, 1), expected) << speed << " " << hi;
    }
    GameData::PlayerRunSpeed = 0.4f;
    CoinCurveGenerator::GenerateCurve(engine::Vec3(0, 0, 100), 10, *cell, *coins, 6, 10,
                                      CoinCurveGenerator::JumpType::SPRING, true, 1);
    ASSERT_EQ(cell->m_Coins.size(), 6u);
    // A spring arc of length 10 spans 25, centred, leaving the first and last fifth free.
    EXPECT_GT(cell->m_Coins.front()->Position.z, 87.5f + 0.1f * 25);
    EXPECT_LT(cell->m_Coins.back()->Position.z, 112.5f - 0.1f * 25);
    for (const auto& coin : cell->m_Coins) {
        EXPECT_TRUE(coin->FromCurve);
    }
}

TEST_F(CoinTest, ARingIsReachedOnlyFromItsOwnSide) {
    CoinCircleGenerator ring;
    ring.OnStart(cell, *coins, 7, engine::Vec3(1.5f, 3, 110));
    EXPECT_TRUE(ring.IsWithinReach(engine::Vec3(1.4f, 3.2f, 109)));
    EXPECT_FALSE(ring.IsWithinReach(engine::Vec3(-1.5f, 3, 110)));
    EXPECT_FALSE(ring.IsWithinReach(engine::Vec3(1.5f, -3, 110)));
    ring.Release();
}

TEST_F(CoinTest, ATriggeredRingPaysEachCoinOnceAfterHalfASecond) {
    GameData::CoinsCollectedOnRun = 0;
    auto ring = std::make_shared<CoinCircleGenerator>();
    ring->OnStart(cell, *coins, 7, engine::Vec3(0, 3, 110));
    cell->m_CoinCircles.push_back(ring);
    EXPECT_EQ(cell->m_Coins.size(), 7u);
    ring->CollectAllCoins(*coins);
    ring->CollectAllCoins(*coins);
    for (int frame = 0; frame < 60; ++frame) {
        engine::Time::BeginFrame(1.0 / 60);
        cell->OnUpdate();
        if (frame == 20) {
            EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
        }
    }
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 7);
    EXPECT_EQ(GameData::CoinHUDString, "7");
    EXPECT_FALSE(ring->active);
    EXPECT_TRUE(cell->m_Coins.empty());
    EXPECT_TRUE(coins->coins.empty());
}

// A ring coin that the rider picks up goes back to the pool and may stand in another ring by the
// time the first one pays: the first ring neither pays it, nor moves it, nor lets it fall out of
// the second.
TEST_F(CoinTest, ARingLetsGoOfACoinPickedUpBeforeItPays) {
    LogCapture log;
    GameData::CoinsCollectedOnRun = 0;
    auto first = std::make_shared<CoinCircleGenerator>();
    first->OnStart(cell, *coins, 7, engine::Vec3(0, 3, 110));
    cell->m_CoinCircles.push_back(first);
    Coin& picked = *cell->m_Coins.front();
    cell->m_Coins.erase(cell->m_Coins.begin());
    coins->DestroyCoin(picked, CoinDestroyReason::PlayerPickup);
    // The pool hands out the coin that waited longest: drain it up to the picked coin.
    auto other = stCell::Make(engine::Vec3(0, 0, 140), enCellDir::North, enCellType::Run, cell);
    controller->cells.push_back(other);
    while (coins->inactiveCoins.front().Get() != &picked) {
        other->m_Coins.emplace_back(&coins->SpawnCoin(engine::Vec3(0, 0.5f, 140)));
    }
    auto second = std::make_shared<CoinCircleGenerator>();
    second->OnStart(other, *coins, 7, engine::Vec3(1, 3, 150));
    other->m_CoinCircles.push_back(second);
    ASSERT_EQ(second->coins.front().Get(), &picked);

    first->CollectAllCoins(*coins);
    for (int frame = 0; frame < 60; ++frame) {
        engine::Time::BeginFrame(1.0 / 60);
        cell->OnUpdate();
        other->OnUpdate();
        EXPECT_GT(picked.Position.z, 145) << frame;
    }
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 6);
    EXPECT_TRUE(picked.IsActive);
    cell->Release();
    EXPECT_EQ(picked.transform().Parent(), second->coinHolderTran.Get());
    other->Release();
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_TRUE(coins->coins.empty());
}

TEST_F(CoinTest, AReleasedCellGivesItsCoinsBack) {
    for (int i = 0; i < 3; ++i) {
        cell->m_Coins.emplace_back(&coins->SpawnCoin(engine::Vec3(0, 0.5f, 100)));
    }
    cell->Release();
    EXPECT_TRUE(cell->m_Coins.empty());
    EXPECT_TRUE(coins->coins.empty());
    EXPECT_EQ(coins->inactiveCoins.size(), static_cast<size_t>(csTottergo::CoinPoolSize));
}
