// The shipped course is in the track editor's own form, so that the editor can open it and save it
// without a change, and it holds every obstacle kind and every tile kind that has a model.
#include "core/QLFile.h"
#include "editor/TWLevelData.h"
#include "engine/resources/Resources.h"
#include "run/TRObstacleType.h"
#include "run/enCellType.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

constexpr int kObstacleKinds = 45;
constexpr int kTileKinds = 29;

std::string Shipped(const std::string& suffix) {
    return engine::Resources::ReadText("JSON/LevelData/ServerData" + suffix).value_or("");
}

std::set<std::string> Values(const nlohmann::json& records, const char* key) {
    std::set<std::string> values;
    for (const nlohmann::json& record : records) {
        values.insert(record.at(key).get<std::string>());
    }
    return values;
}

TEST(ShippedCourseTest, TheEditorSavesWhatItOpensUnchanged) {
    const std::string tiles = Shipped("_tiles");
    const std::string segments = Shipped("_segments");
    ASSERT_FALSE(tiles.empty());
    ASSERT_FALSE(segments.empty());
    QLFile::WriteAllText("shipped_tiles.json", tiles);
    QLFile::WriteAllText("shipped_segments.json", segments);
    TWLevelData data;
    ASSERT_TRUE(data.Load("shipped"));
    data.Save("saved", false);
    EXPECT_EQ(QLFile::ReadAllText("saved_tiles.json"), tiles);
    EXPECT_EQ(QLFile::ReadAllText("saved_segments.json"), segments);
}

TEST(ShippedCourseTest, EveryObstacleKindAndEveryModelledTileKindIsOnTheCourse) {
    const nlohmann::json tiles = nlohmann::json::parse(Shipped("_tiles")).at("Tiles");
    std::set<std::string> obstacles;
    for (const nlohmann::json& tile : tiles) {
        obstacles.merge(Values(tile.at("Obstacles"), "type"));
    }
    for (int i = 0; i < kObstacleKinds; ++i) {
        const std::string kind(ToString(static_cast<TRObstacleType>(i)));
        EXPECT_TRUE(obstacles.contains(kind)) << kind;
    }
    // Half-pipes and area transitions get no model, and the start tile is the course's own.
    const std::set<enCellType> unmodelled{enCellType::StartTile, enCellType::Half_Pipe,
                                          enCellType::Half_Pipe_End, enCellType::AreaTransition};
    const std::set<std::string> kinds = Values(tiles, "Type");
    for (int i = 0; i < kTileKinds; ++i) {
        const auto kind = static_cast<enCellType>(i);
        if (!unmodelled.contains(kind)) {
            EXPECT_TRUE(kinds.contains(std::string(ToString(kind)))) << ToString(kind);
        }
    }
}

} // namespace
