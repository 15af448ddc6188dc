#pragma once
// Reads the tiles document of the level data into a map of tile definitions by name. A record that
// does not read stops the load with a LevelDataError naming the document, the record and the key;
// the tiles read before it stay.
//
//     QLTileLoader::Load("ServerData_tiles");
//     const auto* tiles = QLTileLoader::TileList();
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "run/CoinCurveGenerator.h"
#include "run/LevelDataError.h"
#include "run/PowerUpType.h"
#include "run/TRObstacleDefinition.h"
#include "run/TRObstacleType.h"
#include "run/enCellType.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QLTile;

class QLTileLoader : public engine::Component {
public:
    using TileMap = std::map<std::string, std::shared_ptr<QLTile>, std::less<>>;

    static constexpr const char* ResourceFolder = "JSON/LevelData/";
    static constexpr const char* TestTilesFile = "tempeditorfile_tiles.json";

    static inline engine::Ref<QLTileLoader> instance;
    TileMap dict;

    static void Load(std::string_view filename);
    void LoadNonStatic(std::string_view filename);
    // Reads the tiles from a document's text; `document` names it in errors.
    void LoadFromText(std::string_view text, std::string_view document);
    static const TileMap* TileList();
    // Gives every loaded tile its name back, after the tutorial has emptied some.
    static void RestoreTileNames();
    // The text of a level document: the packaged resource, or the editor's in-memory file.
    static std::string ReadDocument(std::string_view filename, std::string_view testFile,
                                    bool fromTest);
    // How errors name that document.
    static std::string DocumentName(std::string_view filename, std::string_view testFile,
                                    bool fromTest);

    // The value of a name; empty text or a name that is no value throws LevelDataError.
    static enCellType GetTileTypeFromName(std::string_view name);
    static CoinCurveGenerator::JumpType GetJumpTypeFromName(std::string_view name);
    static PowerUpType GetPowerupTypeFromName(std::string_view name);
    static TRObstacleType GetObstacleTypeFromName(std::string_view name);
    static TRObstacleDefinition::AnimationType
    GetObstacleAnimationTypeFromName(std::string_view name);
    static TRObstacleDefinition::HitSound GetObstacleHitSoundFromName(std::string_view name);
    static TRObstacleDefinition::IdleSound GetObstacleIdleSoundFromName(std::string_view name);
    // Empty text gives Once.
    static TRObstacleDefinition::WrapMode GetWrapModeFromName(std::string_view name);
    // "x,y,z"; further parts are ignored, fewer throw LevelDataError.
    static engine::Vec3 GetVectorFromString(std::string_view text);

protected:
    void Awake() override;
};
