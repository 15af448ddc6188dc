// `curbstorm --export-level DIR` writes the level server's records as the level pair; from a
// fresh data folder that is the shipped pair, byte for byte.
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

// Binary mode keeps line ends as they are for the byte comparison. A file that cannot be opened
// reads as empty.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Runs the real program through the shell and judges it by its exit status and the files it
// leaves.
TEST(ExportTest, AFreshServerExportsTheShippedPairUnchanged) {
    const auto root = std::filesystem::temp_directory_path() /
                      ("curbstorm-export-test-" + std::to_string(getpid()));
    // Leftovers of an earlier run would mean the data folder is not fresh.
    std::filesystem::remove_all(root);
    const std::string command = std::string(CURBSTORM_BINARY) + " --data-dir '" +
                                (root / "data").string() + "' --export-level '" +
                                (root / "out").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // The fallback "?" differs from the empty text of a missing export, so the two cannot match
    // when both are absent.
    EXPECT_EQ(Read(root / "out" / "ServerData_tiles.json"),
              engine::Resources::ReadText("JSON/LevelData/ServerData_tiles").value_or("?"));
    EXPECT_EQ(Read(root / "out" / "ServerData_segments.json"),
              engine::Resources::ReadText("JSON/LevelData/ServerData_segments").value_or("?"));
    // The option without its folder must end in a failing status; its complaint is expected and
    // kept out of the test's output.
    const std::string bad = std::string(CURBSTORM_BINARY) + " --export-level 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0) << "a folder is needed";
    std::filesystem::remove_all(root);
}
