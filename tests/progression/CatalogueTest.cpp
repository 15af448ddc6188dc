// The catalogue: unlock flags and selection of characters and boards, and the model catalogue.
#include "ProgressionLaunch.h"
#include "engine/resources/Resources.h"
#include "progression/BMXCharaceBikeManager.h"
#include "progression/BMXCharacterBikeIds.h"
#include "progression/CharacterData.h"
#include "progression/HoverboardData.h"

#include <stdexcept>

using namespace progression_test;

namespace {

using Ids = BMXCharacterBikeIds;

// Checks the static tables of characters and boards, the unlock and selection state they keep in
// PlayerData, and the manager that loads the boards' models. IdsOf turns any list of entry
// pointers into ids, so that an order can be compared in one line. The table test needs no
// storage; the others run inside Launch, and one uses a second Launch to see what was kept. The
// model test points Resources at a folder of its own before it creates the manager.
std::vector<int32_t> IdsOf(const auto& entries) {
    std::vector<int32_t> ids;
    ids.reserve(entries.size());
    for (const auto* entry : entries) {
        ids.push_back(entry->CharacterId);
    }
    return ids;
}

} // namespace

TEST(CatalogueTable, ListsKeepTheirCreationOrderAndLookupsFindById) {
    EXPECT_EQ(IdsOf(CharacterData::CharacterDataList),
              (std::vector<int32_t>{1, 4, 6, 7, 8, 9, 10, 0, 3, 5, 2}));
    EXPECT_EQ(IdsOf(HoverboardData::BikeDataList),
              (std::vector<int32_t>{2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 0, 3, 5, 4}));
    // The ordered lists are separate from creation order and need not be complete: boards 13, 14
    // and 15 are in BikeDataList but not in the ordered one.
    EXPECT_EQ(IdsOf(CharacterData::GetOrderedCharacters()),
              (std::vector<int32_t>{0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(IdsOf(HoverboardData::GetOrderedCharacters()),
              (std::vector<int32_t>{0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 11}));
    EXPECT_EQ(CharacterData::GetPriceForType(3), 60000);
    // An unknown id is answered in three ways: the price lookup gives -1, GetDataForID gives null,
    // and GetDataForType throws.
    EXPECT_EQ(CharacterData::GetPriceForType(11), -1);
    EXPECT_EQ(HoverboardData::GetPriceForType(Ids::CactusBoard), 99999999);
    EXPECT_EQ(CharacterData::GetDataForName("Danger Dave"), &CharacterData::DangerDave);
    EXPECT_EQ(CharacterData::GetDataForID(-1), nullptr);
    try {
        CharacterData::GetDataForType(11);
        // Reached only if nothing was thrown, so a missing exception fails the test too.
        ADD_FAILURE() << "no character 11";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "TRCharacterData.GetDataForType Exception: 11");
    }
}

TEST_F(LaunchTest, EntriesUnlockUnderTheirKeysAndSelectOnlyWhenUnlocked) {
    Launch([] {
        for (const CharacterData* entry : CharacterData::CharacterDataList) {
            EXPECT_FALSE(entry->IsUnlocked(0)) << entry->Name;
        }
        for (const HoverboardData* entry : HoverboardData::BikeDataList) {
            EXPECT_FALSE(entry->IsUnlocked()) << entry->Name;
        }
        CharacterData& josh = CharacterData::Johnny_Bravo;
        // Costumes are unlocked one by one: this sets the key ending in 1 and leaves costume 0
        // locked.
        josh.Unlock(1);
        EXPECT_EQ(PlayerData::GetIntSecure("SkinBoyUnlocked1"), 1);
        EXPECT_FALSE(josh.IsUnlocked(0));
        EXPECT_TRUE(josh.IsUnlocked(1));
        CharacterData& terri = CharacterData::Skater_Girl;
        // Skater_Girl is locked during both calls. With false the selection is refused, with true
        // it is made, so a caller passing true has to know that the entry may be worn.
        terri.SetAsSelected(0, false);
        EXPECT_FALSE(terri.IsEquipped(0));
        terri.SetAsSelected(0, true);
        EXPECT_TRUE(terri.IsEquipped(0));
        CharacterData::Surfer_Boy.UnlockAndSelect(0);
        HoverboardData::GraffitiBoard.UnlockAndSelect();
        EXPECT_TRUE(CharacterData::Surfer_Boy.IsEquipped(0));
        EXPECT_TRUE(HoverboardData::GraffitiBoard.IsEquipped());
    });
    Launch([] {
        // The first launch makes no save call of its own, yet both the unlocks and the selections
        // have to be back.
        EXPECT_TRUE(CharacterData::Surfer_Boy.IsUnlocked(0));
        EXPECT_TRUE(CharacterData::Surfer_Boy.IsEquipped(0));
        EXPECT_TRUE(HoverboardData::GraffitiBoard.IsUnlocked());
        EXPECT_EQ(PlayerData::BikeSelected(), Ids::GRAFFITI_BOARD);
    });
}

TEST_F(LaunchTest, CostumesOutsideAnEntryAreNeverUnlockedOrSelected) {
    Launch([] {
        CharacterData& lucy = CharacterData::Skater_Girl2;
        for (const int32_t costume : {-1, 2, 100}) {
            lucy.Unlock(costume);
            EXPECT_FALSE(lucy.IsUnlocked(costume)) << costume;
            // true is the value that equips a valid costume, so here it must be the costume number
            // that stops the selection.
            lucy.SetAsSelected(costume, true);
            EXPECT_NE(PlayerData::CharacterSelected(), Ids::SKATER_GIRL_2) << costume;
        }
    });
}

TEST_F(LaunchTest, TheModelCatalogueKeepsOneLoadedModelOfAKind) {
    Launch([] {
        // The path is taken before SetRoot, after which Root would give the temporary folder.
        const auto source = engine::Resources::Root() / "Skateboards" / "GraffitiBoard.glb";
        TempFolder resources;
        // copy_file does not create folders, so this one has to exist first.
        std::filesystem::create_directories(resources.path() / "Skateboards");
        // One real model is copied under two names, which gives two loadable boards and leaves the
        // shark board without a file.
        for (const char* name : {"RainbowBoard.glb", "CactusBoard.glb"}) {
            std::filesystem::copy_file(source, resources.path() / "Skateboards" / name);
        }
        engine::Resources::SetRoot(resources.path());
        auto& manager =
            engine::World::Get().Create("Catalogue").AddComponent<BMXCharaceBikeManager>();
        EXPECT_EQ(BMXCharaceBikeManager::Instance.Get(), &manager);
        EXPECT_EQ(manager.GetCharacter(11, 0), nullptr);
        EXPECT_EQ(manager.GetCharacter(-1, 0), nullptr);
        // Character 0 has a single costume, so costume 1 is already outside its range.
        EXPECT_EQ(manager.GetCharacter(0, 1), nullptr);
        EXPECT_EQ(manager.GetCharacterCostumeCount(11), 0);
        EXPECT_EQ(manager.GetCharacterCostumeCount(-1), 0);
        EXPECT_EQ(manager.GetCharacterCostumeCount(0), 1);
        EXPECT_EQ(manager.GetGlider(15, 0)->Path, "Gliders/Handglider_Santa");

        ASSERT_NE(manager.LoadBike(Ids::RAINBOW_BOARD, 0), nullptr);
        ASSERT_NE(manager.LoadBike(Ids::CactusBoard, 0), nullptr);
        // Loading the second board unloaded the first. A pointer to a loaded model must therefore
        // not be relied on after another board is loaded.
        EXPECT_FALSE(manager.GetBike(Ids::RAINBOW_BOARD, 0)->IsLoaded());
        EXPECT_TRUE(manager.GetBike(Ids::CactusBoard, 0)->IsLoaded());
        // A model that is not there is logged and stays unloaded.
        EXPECT_EQ(manager.LoadBike(Ids::SharkBoard, 0), nullptr);
        EXPECT_FALSE(manager.GetBike(Ids::SharkBoard, 0)->IsLoaded());
    });
}
