#pragma once
// A level server on loopback in a fresh folder, filled from a level pair, with the editor's store
// pointed at it; frames run without a window, so that the store's routines and transfers go on.
#include "editor/TWDataStore.h"
#include "editor/TWLevelData.h"
#include "standins/LevelServer.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace editor_test {

class LevelServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Seeds the server with the pair; the shipped one unless given.
    void StartServer(const std::string& tiles = ShippedTiles(),
                     const std::string& segments = ShippedSegments());
    // Frames until the condition holds; false after `seconds` of wall time.
    static bool Pump(const std::function<bool()>& done, double seconds = 20);
    // A download into the level data, pumped to its end; whether it succeeded.
    bool Download(TWLevelData& data);
    // Until no upload, rename or delete is on its way.
    static bool Settle();
    bool ErrorLogged(const std::string& part) const;
    bool LogMentions(const std::string& part) const;

    static std::string ShippedTiles();
    static std::string ShippedSegments();

    std::filesystem::path folder;
    std::unique_ptr<LevelServer> server;
    std::vector<std::string> errors;
    std::vector<std::string> lines;

private:
    int logHandler_ = 0;
};

} // namespace editor_test
