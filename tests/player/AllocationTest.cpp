// A run's steady state allocates nothing.
#include "core/GameData.h"
#include "tests/player/RideFixture.h"
#include "tests/support/CountedAllocations.h"

namespace {

using Allocation = test_support::CountedAllocations<>;

} // namespace

// Every cell is laid and every coin placed before the ride starts, so the counted stretch holds
// riding and coin taking alone.
TEST_F(Allocation, RidingAndTakingCoinsAllocatesNothingOnceWarm) {
    ride_test::Ride ride(60);
    for (int i = 0; i < 12; ++i) {
        ride.AddCell();
    }
    for (size_t i = 1; i < 12; ++i) {
        for (float z : {-10.0f, 0.0f, 10.0f}) {
            ride.AddCoin(ride.Cell(i), ride_test::Vec3(0, 0.5f, z));
        }
    }
    ride.Start();
    ride.Seconds(3); // the first coins taken grow the effects' buffers
    const int32_t coins = GameData::CoinsCollectedOnRun;
    ASSERT_GT(coins, 0);
    const long before = Allocations();
    ride.Seconds(3);
    EXPECT_EQ(Allocations() - before, 0);
    // The ride must take more than three further coins, or the zero above could come from a
    // stretch where nothing happened.
    EXPECT_GT(GameData::CoinsCollectedOnRun, coins + 3);
}
