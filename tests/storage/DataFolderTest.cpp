/*
 * Runs a data folder against real files in a fresh temporary folder: relative paths go in, and
 * booleans, optionals or lists come back. Checks build on files that earlier steps made, so their
 * order matters. The last two tests change state that the whole process shares, namely the
 * environment and the main folder.
 */
#include "engine/storage/DataFolder.h"

#include "StorageFixture.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using storage_test::FailingFileSystem;
using storage_test::TempFolder;

TEST(DataFolder, WritesReadsListsAndDeletes) {
    TempFolder temp;
    const DataFolder folder(temp.path());
    EXPECT_TRUE(folder.WriteText("levels/city/a.json", "{}"));
    const std::vector<uint8_t> bytes{0, 1, 255};
    EXPECT_TRUE(folder.WriteBytes("blob.bin", bytes));
    EXPECT_TRUE(folder.CreateFolder("empty/inner"));

    EXPECT_EQ(folder.ReadText("levels/city/a.json"), "{}");
    EXPECT_EQ(folder.ReadBytes("./blob.bin"), bytes);
    EXPECT_EQ(folder.ReadText("missing.txt"), std::nullopt);
    // A listing holds direct children only, in sorted order, with a slash after folder names:
    // levels/city/a.json appears here as levels/ and one level down as city/.
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"blob.bin", "empty/", "levels/"}));
    EXPECT_EQ(folder.List("levels"), (std::vector<std::string>{"city/"}));
    EXPECT_TRUE(folder.List("missing").empty());

    EXPECT_TRUE(folder.Exists("levels/city/a.json"));
    EXPECT_TRUE(folder.Delete("levels/city/a.json"));
    EXPECT_FALSE(folder.Exists("levels/city/a.json"));
    EXPECT_FALSE(folder.Delete("levels/city/a.json"));
    EXPECT_FALSE(folder.Delete("empty")); // not empty
    EXPECT_TRUE(folder.Exists("empty/inner"));
}

TEST(DataFolder, PathsThatLeaveTheFolderAreRefused) {
    TempFolder temp;
    const auto root = temp.path() / "data";
    const DataFolder folder(root);
    std::filesystem::create_directories(root);
    // This file really exists beside the root, so a refused read comes from the path and not from
    // a missing file.
    std::ofstream(temp.path() / "outside.txt") << "secret";
    for (const char* path : {"../outside.txt", "/etc/passwd", "a/../../outside.txt", ".."}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(folder.Resolve(path), std::nullopt);
        EXPECT_EQ(folder.ReadText(path), std::nullopt);
        EXPECT_FALSE(folder.WriteText(path, "x"));
        EXPECT_FALSE(folder.Delete(path));
        EXPECT_FALSE(folder.Exists(path));
    }
    // A .. is accepted while the path stays inside the root: here it cancels a, whereas
    // a/../../outside.txt climbs one step further.
    EXPECT_EQ(folder.Resolve("a/../b.txt"), root / "b.txt");
    EXPECT_FALSE(folder.WriteText("", "x"));
    EXPECT_FALSE(folder.Delete("."));
    EXPECT_TRUE(std::filesystem::exists(root));
}

TEST(DataFolder, FailedWriteKeepsTheOldFile) {
    TempFolder temp;
    FailingFileSystem fs;
    const DataFolder folder(temp.path(), fs);
    ASSERT_TRUE(folder.WriteText("a.txt", "old"));
    // Calls are numbered from 0, so fs.calls is the number of the coming open and one more is the
    // write. After 6 calls, the open is number 6 and the write 7.
    fs.failAt = fs.calls + 1; // the write of the bytes
    EXPECT_FALSE(folder.WriteText("a.txt", "new"));
    EXPECT_EQ(folder.ReadText("a.txt"), "old");
    EXPECT_EQ(folder.List(), std::vector<std::string>{"a.txt"});
}

TEST(DataFolder, DefaultRootFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the pointer from getenv; saved later serves
    // only as a null test.
    const std::string keep = saved ? saved : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(DataFolder::DefaultRoot("game"), "/tmp/xdg/game");
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(DataFolder::DefaultRoot("game"), "/home/ann/.local/share/game");
    saved ? setenv("XDG_DATA_HOME", keep.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    setenv("HOME", home.c_str(), 1);
}

TEST(DataFolder, MainFolderFailsUntilSet) {
    EXPECT_FALSE(DataFolder::Main().WriteText("a.txt", "x"));
    TempFolder temp;
    DataFolder::SetMain(temp.path());
    EXPECT_TRUE(DataFolder::Main().WriteText("a.txt", "x"));
    EXPECT_EQ(DataFolder::Main().Root(), temp.path());
    DataFolder::SetMain("");
}
