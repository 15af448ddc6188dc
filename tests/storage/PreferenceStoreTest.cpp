/*
 * Checks what a preference store keeps across a save and a reopen, and how it recovers when its
 * files are damaged. The tests write through one store, destroy it, then open another on the same
 * folder, since a folder accepts one open store at a time. The damage tests overwrite the saved
 * file between those two steps and expect the values from the backup. A call-counting file system
 * shows when a save does no work.
 */
#include "engine/storage/PreferenceStore.h"

#include "StorageFixture.h"
#include "engine/storage/PreferenceValues.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace engine;
using storage_test::FailingFileSystem;
using storage_test::TempFolder;

namespace {

// Open reports failure as a null pointer plus a text in error, and the check prints that text with
// the failed test.
std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& folder,
                                           FileSystem& fs = FileSystem::Real()) {
    std::string error;
    auto store = PreferenceStore::Open(folder, error, fs);
    EXPECT_TRUE(store) << error;
    return store;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on.
void WriteAll(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

int CountDamaged(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().filename().string().find(".damaged-") != std::string::npos;
    }
    return count;
}

} // namespace

TEST(PreferenceStore, ValuesOutliveTheProcessWithTheirTypes) {
    TempFolder folder;
    {
        // The inner scope destroys this store before the folder is opened again; a second store
        // would be refused while it lives.
        auto store = OpenStore(folder.path());
        store->SetInt("coins", -7);
        // 0.1 has no exact binary form, so the exact comparison after reopening shows that the
        // text in the file carries enough digits to give back the same float.
        store->SetFloat("volume", 0.1f);
        // Quotes, a newline and a two-byte UTF-8 letter need escaping or must pass through
        // unchanged. The hex escape ends at the l because that is not a hex digit.
        store->SetString("name", "Ann \"the\" \xc3\xa9lan\n");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        EXPECT_TRUE(store->Save());
    }
    auto store = OpenStore(folder.path());
    EXPECT_EQ(store->GetInt("coins"), -7);
    EXPECT_EQ(store->GetFloat("volume"), 0.1f);
    EXPECT_EQ(store->GetString("name"), "Ann \"the\" \xc3\xa9lan\n");
    EXPECT_FALSE(store->HasKey("gone"));
    // A value of another type reads as the default.
    EXPECT_EQ(store->GetInt("name", 3), 3);
    EXPECT_EQ(store->GetString("coins", "x"), "x");
    // No conversion happens between number types: the int -7 is not read as -7.0, so the default
    // 2.5 comes back.
    EXPECT_EQ(store->GetFloat("coins", 2.5f), 2.5f);
    store->DeleteAll();
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_FALSE(OpenStore(folder.path())->HasKey("coins"));
}

TEST(PreferenceStore, NonFiniteFloatIsRefusedAndTheFileStaysReadable) {
    TempFolder folder;
    auto store = OpenStore(folder.path());
    store->SetFloat("speed", 2.0f);
    // JSON has no notation for NaN or infinity. Both calls leave the earlier 2.0 in place, and the
    // reopened file still parses, so nothing is set aside as damaged.
    store->SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("speed"), 2.0f);
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(OpenStore(folder.path())->GetFloat("speed"), 2.0f);
    EXPECT_EQ(CountDamaged(folder.path()), 0);
}

TEST(PreferenceStore, SaveWithoutChangesTouchesNoFile) {
    TempFolder folder;
    FailingFileSystem fs;
    auto store = OpenStore(folder.path(), fs);
    store->SetInt("level", 3);
    ASSERT_TRUE(store->Save());
    // The count after the first save is the baseline: setting an equal value or deleting an absent
    // key leaves nothing to save, so the later saves succeed without a single counted call.
    const int afterFirstSave = fs.calls;
    EXPECT_GT(afterFirstSave, 0);
    store->SetInt("level", 3); // the same value
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->Save());
    store->DeleteKey("missing");
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(fs.calls, afterFirstSave);
}

TEST(PreferenceStore, SecondStoreOnTheFolderIsRefused) {
    TempFolder folder;
    auto first = OpenStore(folder.path());
    std::string error;
    EXPECT_EQ(PreferenceStore::Open(folder.path(), error), nullptr);
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    // Destroying the first store releases the folder, and the same Open call then succeeds.
    first.reset();
    EXPECT_NE(PreferenceStore::Open(folder.path(), error), nullptr);
}

TEST(PreferenceStore, MainStoreKeepsValuesInMemoryUntilAFolderIsOpened) {
    PreferenceStore::Main().SetInt("a", 1);
    // With no folder behind it, the main store still reports a successful save, so callers need no
    // special case before SetMain.
    EXPECT_TRUE(PreferenceStore::Main().Save());
    EXPECT_EQ(PreferenceStore::Main().GetInt("a"), 1);
    TempFolder folder;
    PreferenceStore::SetMain(OpenStore(folder.path()));
    // SetMain replaces the store and does not merge: the value held in memory is not carried into
    // the opened one.
    EXPECT_FALSE(PreferenceStore::Main().HasKey("a"));
    PreferenceStore::SetMain(nullptr);
}

namespace {

// A values section with a checksum that matches it, whatever it holds.
std::string Signed(const std::string& valuesJson) {
    // With a matching checksum, a bad value can only be caught by the checks on types and ranges.
    // The result has the shape {"checksum":"...","values":{"ints":{"a":"x"}}}.
    return R"({"checksum":")" + PreferenceValues::Checksum(valuesJson) + R"(","values":)" +
           valuesJson + "}";
}

// One way to spoil a saved file: apply gets the intact text and returns what to write in its
// place. The name ends up in the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& good)> apply;
};

class DamagedFile : public testing::TestWithParam<Damage> {};

} // namespace

TEST_P(DamagedFile, IsSetAsideAndTheBackupIsUsed) {
    TempFolder folder;
    const auto file = folder.path() / PreferenceStore::kFileName;
    {
        auto store = OpenStore(folder.path());
        store->SetInt("coins", 10);
        ASSERT_TRUE(store->Save());
    }
    const std::string good = ReadAll(file);
    const std::string damaged = GetParam().apply(good);
    WriteAll(file, damaged);

    auto store = OpenStore(folder.path());
    // Only one save was made, so finding 10 here shows that a single save also fills the backup.
    EXPECT_EQ(store->GetInt("coins"), 10);
    EXPECT_EQ(CountDamaged(folder.path()), 1);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            // The damaged file is set aside byte for byte, so its content can still be examined.
            EXPECT_EQ(ReadAll(entry.path()), damaged);
        }
    }
    // The restored values are written back at the next save.
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->Save());
    // Equal values must encode to the same bytes for this comparison to hold.
    EXPECT_EQ(ReadAll(file), good);
}

// The last three cases carry a valid checksum and fail on content: text where an int belongs,
// 9999999999 which is above the 32-bit maximum of 2147483647, and a list in place of a section.
INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, DamagedFile,
    testing::Values(
        Damage{"Truncated",
               [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        Damage{"Empty", [](const std::string&) { return std::string(); }},
        Damage{"Garbage", [](const std::string&) { return std::string("\x01\xff{{", 4); }},
        Damage{"ValueChanged",
               [](const std::string& good) {
                   // The search text is 11 characters long and relies on the space after the
                   // colon; if the layout changes, find returns npos and replace throws. The old
                   // checksum stays, so 99 no longer matches it.
                   std::string s = good;
                   s.replace(s.find("\"coins\": 10"), 11, "\"coins\": 99");
                   return s;
               }},
        Damage{"NotAnObject", [](const std::string&) { return std::string("[1,2]"); }},
        Damage{"IntIsText", [](const std::string&) { return Signed(R"({"ints":{"a":"x"}})"); }},
        Damage{"IntTooLarge",
               [](const std::string&) { return Signed(R"({"ints":{"a":9999999999}})"); }},
        Damage{"SectionIsList", [](const std::string&) { return Signed(R"({"floats":[1]})"); }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// Losing both copies is not an error on opening: the store starts without values, and each bad
// file is kept under its own damaged name.
TEST(PreferenceStore, BothCopiesDamagedStartsEmptyAndKeepsBoth) {
    TempFolder folder;
    WriteAll(folder.path() / PreferenceStore::kFileName, "{");
    WriteAll(folder.path() / PreferenceStore::kBackupName, "}");
    auto store = OpenStore(folder.path());
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(CountDamaged(folder.path()), 2);
}
