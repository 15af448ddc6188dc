// Power-up slots fire by time and chance, and a mystery box stands on the course once at most.
#include "RunFixture.h"
#include "player/PowerUpObject.h"
#include "run/QLTile.h"

using namespace run_test;

namespace {

// Dresses single hand-made cells through the controller's CreatePowerups(cell) and reads the
// result from the cell's PowerUps list. Tests steer the outcome with timeSincePowerupSpawned,
// which a firing slot sets back to 0, so it has to be set again before each call that depends on
// it.
class PowerupSlotTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        controller->PowerupPrefabs.MagnetPrefab = &Template("Magnet", 0);
        controller->PowerupPrefabs.MysteryBox = &Template("MysteryBox", 0);
        // A static flag that ResetRunState leaves alone, so it is cleared here in case an earlier
        // test in the same process set it.
        GameData::GotMysteryBoxThisRun = false;
    }

    // A cell of a tile with one slot, dressed.
    std::shared_ptr<stCell> Dress(PowerUpType type) {
        auto tile = std::make_shared<QLTile>();
        QLPowerupDefinition slot;
        slot.Type = type;
        tile->Powerups = {slot};
        auto cell =
            stCell::Make(engine::Vec3(0, 0, 40), enCellDir::North, enCellType::Run, nullptr);
        // The definition must be attached before dressing, since the slot's type reaches the
        // controller only through the cell.
        cell->TileDefinition = tile;
        controller->CreatePowerups(*cell);
        return cell;
    }
};

} // namespace

TEST_F(PowerupSlotTest, TheGameChanceFallsWithSpeed) {
    EXPECT_FLOAT_EQ(csTottergo::GlobalPowerupChance(0.3f), 37.5f);
    EXPECT_FLOAT_EQ(csTottergo::GlobalPowerupChance(0.7f), 50);
    EXPECT_FLOAT_EQ(csTottergo::GlobalPowerupChance(1.0f), 35);
}

TEST_F(PowerupSlotTest, ASlotFiresAfter25sAndNeverBefore9s) {
    controller->timeSincePowerupSpawned = 26;
    const auto fired = Dress(PowerUpType::Magnet);
    ASSERT_EQ(fired->PowerUps.size(), 1u);
    EXPECT_EQ(fired->PowerUps[0]->type, PowerUpType::Magnet);
    EXPECT_EQ(controller->timeSincePowerupSpawned, 0);
    // One empty cell could be down to chance; twenty in a row at 8 s show that the lower limit
    // holds.
    for (int i = 0; i < 20; ++i) {
        controller->timeSincePowerupSpawned = 8;
        EXPECT_TRUE(Dress(PowerUpType::Magnet)->PowerUps.empty());
    }
    fired->Release();
}

TEST_F(PowerupSlotTest, OneMysteryBoxStandsOnTheCourseAtATime) {
    controller->CreatePowerups(); // the pre-warm makes the single idle box
    controller->timeSincePowerupSpawned = 26;
    const auto first = Dress(PowerUpType::MysteryBox);
    EXPECT_EQ(first->PowerUps.size(), 1u);
    // With the timer past 25 s again, an empty cell can only mean that the first cell still holds
    // the box.
    controller->timeSincePowerupSpawned = 26;
    EXPECT_TRUE(Dress(PowerUpType::MysteryBox)->PowerUps.empty());
    // Releasing the cell makes the box idle again, which is what lets the third slot fire.
    first->Release();
    controller->timeSincePowerupSpawned = 26;
    EXPECT_EQ(Dress(PowerUpType::MysteryBox)->PowerUps.size(), 1u);
}
