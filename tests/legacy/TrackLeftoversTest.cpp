// Track pieces of the older format that nothing uses: a template carrying the empty track
// behaviour still copies with it, and an old coin placement is certain to spawn unless told.
#include "engine/scene/World.h"
#include "run/CurrentBundleVersion.h"
#include "run/TRCoinSpawnDefinition.h"
#include "run/TrackManager.h"

#include <gtest/gtest.h>
#include <string_view>

TEST(TrackLeftovers, ATemplateWithTheTrackBehaviourCopiesWithItAndOldCoinsAlwaysSpawn) {
    engine::World& world = engine::World::Get();
    engine::SceneObject& original = world.Create("Track");
    original.AddComponent<TrackManager>();
    engine::SceneObject& copy = world.Instantiate(original);
    EXPECT_TRUE(copy.GetComponent<TrackManager>());
    engine::Destroy(copy);
    engine::Destroy(original);
    world.RunDestruction();

    const TRCoinSpawnDefinition coins;
    EXPECT_FLOAT_EQ(coins.SpawnChance, 100);
    EXPECT_FALSE(coins.Curved || coins.Diagonal);
    EXPECT_EQ(std::string_view(CurrentBundleVersion::version), "1.0.0");
}
