/*
 * Turns the JSON text of a tiles document into the loader's map of QLTile by name. LoadNonStatic
 * picks the packaged document or the editor's and hands its text to LoadFromText, which empties
 * the map and then reads one record at a time through ReadTile, with ReadAll walking the nested
 * arcs, slots and obstacles. A Where travels down with each record so that an error can tell its
 * place. The static functions reach the map through `instance`, so they need a loader that has run
 * Awake.
 */
#include "run/QLTileLoader.h"

#include "core/QLFile.h"
#include "engine/resources/Resources.h"
#include "run/LevelDataForms.h"
#include "run/QLTile.h"
#include "run/TestRunSettings.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using F = LevelDataForms;

// A missing key reads as an empty array.
const Json& Array(const Json& record, const char* key) {
    // Static because a reference to it is returned and has to outlive the call.
    static const Json kEmpty = Json::array();
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) {
        return kEmpty;
    }
    if (!it->is_array()) {
        throw LevelDataError("an array is needed");
    }
    return *it;
}

std::vector<engine::Vec3> Vectors(const F::Where& where, const Json& record, const char* key) {
    return F::Key(where, key, [&] {
        std::vector<engine::Vec3> vectors;
        // The element's type is tested first because nlohmann's get<std::string> throws its own
        // type error on anything but a string.
        for (const Json& element : Array(record, key)) {
            vectors.push_back(F::Vector(element.is_string() ? element.get<std::string>() : ""));
        }
        return vectors;
    });
}

template <class E>
E Enum(const F::Where& where, const Json& record, const char* key, const char* enumeration) {
    return F::Key(where, key, [&] { return F::Name<E>(F::Text(record, key), enumeration); });
}

// Only empty text takes the fallback; a misspelled name still goes to F::Name instead of quietly
// becoming the default.
template <class E>
E EnumOr(const F::Where& where, const Json& record, const char* key, const char* enumeration,
         E fallback) {
    return F::Key(where, key, [&] {
        const std::string text = F::Text(record, key);
        return text.empty() ? fallback : F::Name<E>(text, enumeration);
    });
}

float NumberOr(const F::Where& where, const Json& record, const char* key, float fallback) {
    return F::Key(where, key, [&] {
        const std::string text = F::Text(record, key);
        return text.empty() ? fallback : F::Number(text);
    });
}

bool TruthOr(const F::Where& where, const Json& record, const char* key, bool fallback) {
    return F::Key(where, key, [&] {
        const std::string text = F::Text(record, key);
        return text.empty() ? fallback : F::StrictTruth(text);
    });
}

engine::Vec3 VectorOr(const F::Where& where, const Json& record, const char* key) {
    return F::Key(where, key, [&] {
        const std::string text = F::Text(record, key);
        return text.empty() ? engine::Vec3(0) : F::Vector(text);
    });
}

// The fallback passes the same range check as a written count. Both ends are allowed: 0 and
// MaxArcCoins pass, -1 and MaxArcCoins + 1 throw.
int32_t CoinsOr(const F::Where& where, const Json& record, const char* key, int32_t fallback) {
    return F::Key(where, key, [&] {
        const std::string text = F::Text(record, key);
        const int32_t count = text.empty() ? fallback : F::WholeNumber(text);
        if (count < 0 || count > CoinCurveGenerator::MaxArcCoins) {
            throw LevelDataError(
                fmt::format("{} coins is outside 0 to {}", count, CoinCurveGenerator::MaxArcCoins));
        }
        return count;
    });
}

// The JSON reader's own number: a text that is not a number gives 0.
float LenientNumber(const Json& record, const char* key, float absent) {
    // An absent key and a bad value differ: with `absent` at 1, a missing key gives 1, while null,
    // true or the text "fast" gives 0.
    const auto it = record.find(key);
    if (it == record.end()) {
        return absent;
    }
    if (it->is_number()) {
        return it->get<float>();
    }
    try {
        return it->is_string() ? F::Number(it->get<std::string>()) : 0.0f;
    } catch (const LevelDataError&) {
        return 0;
    }
}

QLCoinCurveDefinition ReadArc(const F::Where& where, const Json& record) {
    QLCoinCurveDefinition arc;
    arc.Position = VectorOr(where, record, "Position");
    // The fallbacks come from a fresh definition, so the default counts are set in one place,
    // QLCoinCurveDefinition. JumpType below has no fallback.
    arc.MinCoins = CoinsOr(where, record, "MinCoins", QLCoinCurveDefinition{}.MinCoins);
    arc.MaxCoins = CoinsOr(where, record, "MaxCoins", QLCoinCurveDefinition{}.MaxCoins);
    arc.FromCenter = TruthOr(where, record, "FromCenter", false);
    arc.JumpType = Enum<CoinCurveGenerator::JumpType>(where, record, "JumpType", "JumpType");
    return arc;
}

// Keys match by exact case: `type`, `chance` and `location` are lower case here, `UseGlobalChance`
// is not.
QLPowerupDefinition ReadSlot(const F::Where& where, const Json& record) {
    QLPowerupDefinition slot;
    slot.Type = Enum<PowerUpType>(where, record, "type", "PowerUpType");
    slot.Chance = NumberOr(where, record, "chance", QLPowerupDefinition{}.Chance);
    slot.UseGlobalChance = TruthOr(where, record, "UseGlobalChance", true);
    slot.Position = VectorOr(where, record, "location");
    return slot;
}

void ReadObstacleLooks(const F::Where& where, const Json& record, TRObstacleDefinition& def) {
    using D = TRObstacleDefinition;
    def.animationToPlay =
        EnumOr(where, record, "animation", "AnimationType", D::AnimationType::DEFAULT);
    def.hitSoundToPlay = EnumOr(where, record, "hitSound", "HitSound", D::HitSound::DEFAULT);
    def.idleSoundToPlay = EnumOr(where, record, "idleSound", "IdleSound", D::IdleSound::DEFAULT);
}

std::shared_ptr<const TRObstacleDefinition> ReadObstacle(const F::Where& where,
                                                         const Json& record) {
    auto def = std::make_shared<TRObstacleDefinition>();
    def->Type = Enum<TRObstacleType>(where, record, "type", "TRObstacleType");
    ReadObstacleLooks(where, record, *def);
    def->PositionNodes = Vectors(where, record, "locationNodes");
    // Vectors lets a missing or empty list through, so the need for a node is checked here. The 0
    // is only a value for F::Key to hand back.
    F::Key(where, "locationNodes", [&] {
        if (def->PositionNodes.empty()) {
            throw LevelDataError("an obstacle needs at least one position node");
        }
        return 0;
    });
    // Unlike the position nodes, these may be empty.
    def->RotationNodes = Vectors(where, record, "rotationNodes");
    def->MovementActivationDistance = F::Required(where, record, "activationDistance");
    def->RotationActivationDistance = F::Required(where, record, "rotationActivationDistance");
    // Goes through GetWrapModeFromName and not Enum, because empty text is allowed here and means
    // Once.
    def->NodeWrapMode = F::Key(where, "wrapMode", [&] {
        return QLTileLoader::GetWrapModeFromName(F::Text(record, "wrapMode"));
    });
    def->MovementSpeed = F::Required(where, record, "speed");
    def->RotationSpeed = LenientNumber(record, "rotationSpeed", 1);
    def->CoinLocations = Vectors(where, record, "CoinLocations");
    return def;
}

// Reads each element of the list under `key` with `read`, in document order. Every element gets a
// Where of its own built on the tile's, such as `tile 3 ("Bend"), obstacle 0`, so errors inside it
// point to that element.
template <class T, class Read>
std::vector<T> ReadAll(const F::Where& tile, const Json& record, const char* key, const char* kind,
                       Read read) {
    // The written return type keeps the lambda from returning a copy of the array, which a deduced
    // type would do.
    const Json& elements = F::Key(tile, key, [&]() -> const Json& { return Array(record, key); });
    std::vector<T> items;
    for (size_t i = 0; i < elements.size(); ++i) {
        const F::Where where{tile.document, fmt::format("{}, {} {}", tile.record, kind, i)};
        if (!elements[i].is_object()) {
            F::Key(where, key, []() -> int { throw LevelDataError("an object is needed"); });
        }
        items.push_back(read(where, elements[i]));
    }
    return items;
}

// MinSpawn, MaxSpawn and Segment keep their defaults, as the scheduler writes them later. A bad
// field throws out of here, so a half-read tile never reaches the map.
std::shared_ptr<QLTile> ReadTile(const F::Where& where, const Json& record) {
    auto tile = std::make_shared<QLTile>();
    tile->Name = F::Key(where, "Name", [&] { return F::Text(record, "Name"); });
    tile->Type = Enum<enCellType>(where, record, "Type", "enCellType");
    tile->CoinLocations = Vectors(where, record, "CoinLocations");
    tile->CoinCurves =
        ReadAll<QLCoinCurveDefinition>(where, record, "CoinCurveData", "arc", ReadArc);
    tile->Powerups = ReadAll<QLPowerupDefinition>(where, record, "Powerups", "slot", ReadSlot);
    tile->Obstacles = ReadAll<std::shared_ptr<const TRObstacleDefinition>>(
        where, record, "Obstacles", "obstacle", ReadObstacle);
    return tile;
}

// The index counts from 0. A record that is not an object is refused here, before ReadTile looks
// for keys in it. The name joins the label only when it is a string, giving `tile 3 ("Bend")`.
F::Where RecordWhere(std::string_view document, size_t index, const Json& record) {
    F::Where where{document, fmt::format("tile {}", index)};
    if (!record.is_object()) {
        F::Key(where, "Name", []() -> int { throw LevelDataError("an object is needed"); });
    }
    if (const auto name = record.find("Name"); name != record.end() && name->is_string()) {
        where.record = fmt::format("tile {} (\"{}\")", index, name->get<std::string>());
    }
    return where;
}

} // namespace

// The last loader to wake is the one that the static functions use.
void QLTileLoader::Awake() {
    instance = this;
}

// Without a loader this returns with nothing read and no error.
void QLTileLoader::Load(std::string_view filename) {
    if (QLTileLoader* loader = instance.Get()) {
        loader->LoadNonStatic(filename);
    }
}

// Points at the loader's own map, not a copy: a later load changes what the caller sees, and the
// pointer must not outlive the loader.
const QLTileLoader::TileMap* QLTileLoader::TileList() {
    QLTileLoader* loader = instance.Get();
    return loader ? &loader->dict : nullptr;
}

void QLTileLoader::RestoreTileNames() {
    if (QLTileLoader* loader = instance.Get()) {
        // The map's key is a separate copy of the name, so it survives when a tile's Name is
        // emptied.
        for (const auto& [name, tile] : loader->dict) {
            tile->Name = name;
        }
    }
}

std::string QLTileLoader::ReadDocument(std::string_view filename, std::string_view testFile,
                                       bool fromTest) {
    if (fromTest) {
        if (!QLFile::Exists(testFile)) {
            throw LevelDataError(fmt::format("Level data \"{}\" was not written", testFile));
        }
        return QLFile::ReadAllText(testFile);
    }
    const std::string path = std::string(ResourceFolder) + std::string(filename);
    std::optional<std::string> text = engine::Resources::ReadText(path);
    if (!text) {
        throw LevelDataError(fmt::format("Level data \"{}\" is missing", path));
    }
    return *text;
}

// Has to choose in the same way as ReadDocument, or errors would name a document that was not
// read.
std::string QLTileLoader::DocumentName(std::string_view filename, std::string_view testFile,
                                       bool fromTest) {
    return fromTest ? std::string(testFile) : std::string(ResourceFolder) + std::string(filename);
}

void QLTileLoader::LoadNonStatic(std::string_view filename) {
    // Read once, so that text and name follow the same choice. ReadDocument runs before
    // LoadFromText is entered, so a missing document throws while the previous tiles are still in
    // the map.
    const bool test = TestRunSettings::IsInTestingMode;
    LoadFromText(ReadDocument(filename, TestTilesFile, test),
                 DocumentName(filename, TestTilesFile, test));
}

void QLTileLoader::LoadFromText(std::string_view text, std::string_view document) {
    // From here the old tiles are out of the map, and text that does not parse leaves it empty.
    // Whoever still holds a shared_ptr to an old tile keeps that tile alive.
    dict.clear();
    const F::Where top{document, "the document"};
    const Json root = F::Key(top, "Tiles", [&] { return Json::parse(text); });
    const Json& tiles = F::Key(top, "Tiles", [&]() -> const Json& {
        if (!root.is_object()) {
            throw LevelDataError("an object is needed");
        }
        return Array(root, "Tiles");
    });
    for (size_t i = 0; i < tiles.size(); ++i) {
        const F::Where where = RecordWhere(document, i, tiles[i]);
        std::shared_ptr<QLTile> tile = ReadTile(where, tiles[i]);
        // emplace leaves an existing entry alone, so on a repeated name the first tile stays and
        // the load stops.
        if (!dict.emplace(tile->Name, tile).second) {
            F::Key(where, "Name",
                   []() -> int { throw LevelDataError("a tile of that name is loaded"); });
        }
    }
}
