// The single-coin object of a tile: made for every coin the tile holds or gains, a coin mesh under
// the tile's mesh that follows the coin's position, and gone with the coin. Nothing in the editor
// makes a single coin; the tile's record can.
#include "editor/TWCoinData.h"
#include "editor/TWCoinInstance.h"
#include "editor/TWTileData.h"
#include "editor/TWTileInstance.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks that a tile instance keeps one coin object for each coin in its data record, through
// creation, showing, moving, duplication and removal. The record is the source of change: a coin
// object subscribes to its coin, and the tests count those subscriptions to see that it lets go
// again. The fixture holds the record by its own shared pointer, so the record can still be
// examined after the tile is gone. TearDown drops the tile before running the world's pending
// destruction.
class EditorCoinTest : public ::testing::Test {
protected:
    void TearDown() override {
        tile.reset();
        engine::World::Get().RunDestruction();
    }
    TWCoinInstance& OnlyCoin() const {
        // This is an EXPECT because the fatal form returns without a value, which a function
        // returning a reference cannot do. Callers need at least one coin in the list for front()
        // to be valid.
        EXPECT_EQ(tile->EditorCoins.size(), 1u);
        return *tile->EditorCoins.front();
    }

    std::shared_ptr<TWTileData> record = std::make_shared<TWTileData>();
    std::unique_ptr<TWTileInstance> tile;
};

} // namespace

TEST_F(EditorCoinTest, ACoinShowsUnderItsTileAndFollowsItsPositionWithoutDirtyingTheTile) {
    // The coin exists before the tile does, so this covers coins found at construction. The next
    // test covers coins gained later.
    const auto coin = record->CreateNewCoin();
    tile = std::make_unique<TWTileInstance>(record);
    TWCoinInstance& object = OnlyCoin();
    EXPECT_EQ(coin->SubscribedEditorCoins.Count(), 1u);
    EXPECT_EQ(object._GetHeirarchyName(), "Coin (0.00, 0.50, 0.00)");
    EXPECT_FALSE(object.Mesh()) << "nothing is added to the scene when made";
    // Without a mesh the world position reads zero, even though the coin's own position, seen in
    // its name, is 0.5 up.
    EXPECT_EQ(object._GetWorldPosition(), engine::Vec3(0));

    tile->_AddToScene(nullptr, {0, 0, 80});
    ASSERT_TRUE(object.Mesh());
    ASSERT_TRUE(tile->Mesh());
    EXPECT_EQ(object.Mesh()->transform().Parent(), &tile->Mesh()->transform());
    // The tile's offset and the coin's local position add up: z 80 from the tile, y 0.5 from the
    // coin.
    EXPECT_EQ(object._GetWorldPosition(), engine::Vec3(0, 0.5f, 80));
    EXPECT_GT(object._PolyCount, 0);
    EXPECT_EQ(tile->_GetPolyCountIncludingChildren(), tile->_PolyCount + object._PolyCount);
    for (const auto* renderer :
         object.Mesh()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        EXPECT_TRUE(renderer->material) << "the coin is still drawn after its materials are set";
    }

    // Cleared just before the move, so that the later check sees only what SetPosition does and
    // not the coin's creation.
    record->SetIsDirty(false);
    coin->SetPosition({1.5f, 1, 12});
    EXPECT_EQ(object.Mesh()->transform().LocalPosition(), engine::Vec3(1.5f, 1, 12));
    EXPECT_EQ(object.WidgetPosition(), engine::Vec3(1.5f, 1, 12));
    EXPECT_FALSE(record->IsDirty()) << "single coins are not in the level data";

    tile->_RemoveFromScene();
    EXPECT_FALSE(object.Mesh());
    EXPECT_EQ(object._PolyCount, 0);
    coin->SetPosition({0, 2, 3});
    EXPECT_EQ(object.WidgetPosition(), engine::Vec3(0, 2, 3)) << "moved without a mesh";
}

TEST_F(EditorCoinTest, CoinsGainedDuplicatedAndRemovedByTheRecordComeAndGo) {
    tile = std::make_unique<TWTileInstance>(record);
    tile->_AddToScene(nullptr, {0, 0, 0});
    const auto coin = record->CreateNewCoin();
    ASSERT_TRUE(OnlyCoin().Mesh()) << "a coin gained on a shown tile is shown at once";

    tile->Duplicate(*coin);
    ASSERT_EQ(tile->EditorCoins.size(), 2u);
    // Addresses are compared here and positions on the next line: the duplicate has a record of
    // its own that starts at the same place.
    EXPECT_NE(&tile->EditorCoins[1]->Record(), coin.get());
    EXPECT_EQ(tile->EditorCoins[1]->Record().Position(), coin->Position());

    // Taken before the removal, because the coin object that hands it out goes away with the coin.
    // RunDestruction has not run yet at the check below, so the scene object can still be asked
    // whether it is destroyed.
    engine::SceneObject* mesh = tile->EditorCoins.front()->Mesh();
    record->RemoveCoin(coin);
    ASSERT_EQ(tile->EditorCoins.size(), 1u);
    EXPECT_NE(&tile->EditorCoins.front()->Record(), coin.get());
    EXPECT_EQ(coin->SubscribedEditorCoins.Count(), 0u) << "the object let go of its coin";
    EXPECT_TRUE(mesh->IsDestroyed());

    tile.reset();
    // The coin left in the record is the duplicate. Destroying the tile has to end its
    // subscription too, since the record lives on.
    EXPECT_EQ(record->CoinData.front()->SubscribedEditorCoins.Count(), 0u);
}
