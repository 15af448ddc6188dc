/*
 * Creates the tile records of both sets and picks among them. The park's straights work as a state
 * machine over two static fields: while the current and previous sections differ, a change is
 * pending and GetStraight enters it; while they are equal it draws a section and either stays or
 * leaves. Build does not reset that state, so it carries on across callers. Build makes new
 * records each time it runs, and each one registers with the manager, which is why the manager
 * calls it once.
 */
#include "run/BMXEnvironmentSet.h"

#include "engine/scene/Random.h"

#include <deque>

namespace {

constexpr const char* kTiles = "Env/SkateTiles/";

} // namespace

BMXEnvironmentSet::Record BMXEnvironmentSet::_Asset(const std::string& path) {
    // A deque keeps every record where it was made; the manager and the sets point at them.
    static std::deque<BMXEnvironmentAssetData> records;
    // No path is looked up, so repeated paths give separate records, each registered and loaded on
    // its own.
    return &records.emplace_back(enCellTheme::NewYork, kTiles + path);
}

BMXEnvironmentSet::Record BMXEnvironmentSet::RandomOf(const Records& records) {
    if (records.empty()) {
        return nullptr;
    }
    // The upper bound is exclusive: three records draw index 0, 1 or 2.
    return records[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(records.size())))];
}

void BMXEnvironmentSet::New_York::Build() {
    StartTile = _Asset("Tile_Grass_Start");
    StartTileFirst = _Asset("Tile_Grass_Start");
    Straight1 = _Asset("Tile_Grass_Hills");
    Straight2 = _Asset("Tile_Grass_Hills");
    Straight3 = _Asset("Tile_Grass_Hills");
    StraightCross = _Asset("Tile_Grass_Hills");
    Bridge = _Asset("Tile_Grass_Bridge");
    LeftBridge = _Asset("Tile_Grass_Bridge_1Left");
    MiddleBridge = _Asset("Tile_Grass_Bridge_1Middle");
    RightBridge = _Asset("Tile_Grass_Bridge_1Right");
    DoubleBridge = _Asset("Tile_Grass_Bridge_2Lane");
    GliderStraight1 = _Asset("Tile_Grass_Hills");
    GliderStraight2 = _Asset("Tile_Grass_Hills");
    GliderStraight3 = _Asset("Tile_Grass_Hills");
    Hill1 = _Asset("Tile_Grass_Slope");
    MegaRamp1 = _Asset("Tile_Grass_Ramp");
    MegaRampStart1 = _Asset("Tile_Grass_Ramp_Start");
    TunnelStart = _Asset("Tile_Grass_Hills2Tunnel");
    TunnelSection = _Asset("Tile_Grass_Tunnel");
    RoadBridge = _Asset("Tile_Grass_Hills");
    BrokenBridge = _Asset("Tile_Grass_Broke_Bridge");
    BrokenBridgeLeft = _Asset("Tile_Grass_Broke_Bridge_Left");
    BrokenBridgeRight = _Asset("Tile_Grass_Broke_Bridge_Right");
    BrokenBridgeCenter = _Asset("Tile_Grass_Broke_Bridge_Centre");
    CityBridgeStart = _Asset("Tile_Grass_Hills2Sea");
    CityBridgeEnd = _Asset("Tile_Grass_Sea2Hills");
    CityUnderPassStart = _Asset("Tile_Grass_Underpass_HillsStart");
    CityUnderpassEnd = _Asset("Tile_Grass_Underpass_HillsEnd");
    CityUnderpassTile = _Asset("Tile_Grass_Underpass");
    ParkGate = _Asset("Tile_Grass_Hills2Beach");
    // The lists copy pointers, so they are filled after the records are set; filled earlier they
    // would hold nulls.
    StraightTiles = {Straight1, Straight2, Straight3, StraightCross};
    GliderTiles = {GliderStraight1, GliderStraight2, GliderStraight3};
    HillTiles = {Hill1};
    MegaRampTiles = {MegaRamp1};
    MegaRampStartTiles = {MegaRampStart1};
    TunnelSections = {TunnelSection};
}

BMXEnvironmentSet::Record BMXEnvironmentSet::New_York::GetBridge(enCellType type) {
    switch (type) {
    case enCellType::Bridge_Left_Lane:
        return LeftBridge;
    case enCellType::Bridge_Right_Lane:
        return RightBridge;
    case enCellType::Bridge_Middle_Lane:
        return MiddleBridge;
    case enCellType::Bridge_Two_Lane:
        return DoubleBridge;
    default:
        return Bridge;
    }
}

void BMXEnvironmentSet::Park::Build() {
    GrassToPavement = _Asset("Tile_Grass_Beach");
    PavementToGrass = _Asset("Tile_Grass_Beach");
    Grass1 = _Asset("Tile_Grass_Beach");
    Grass1Bridge = _Asset("Tile_Grass_Beach");
    Pavement1 = _Asset("Tile_Grass_Beach");
    Pavement1Bridge = _Asset("Tile_Grass_Beach");
    LakeStart = _Asset("Tile_Grass_Beach2Sea");
    LakeTile = _Asset("Tile_Grass_Sea");
    LakeEnd = _Asset("Tile_Grass_Sea2Beach");
    TunnelStart = _Asset("Tile_Grass_Hills2Tunnel");
    TunnelSection = _Asset("Tile_Grass_Tunnel");
    ParkGateGrass = _Asset("Tile_Grass_Beach2Hills");
    ParkUnderpassStart = _Asset("Tile_Grass_Underpass_BeachStart");
    ParkUnderpassEnd = _Asset("Tile_Grass_Underpass_BeachEnd");
    ParkUnderpassSection = _Asset("Tile_Grass_Underpass");
    GrassTiles = {Grass1};
    PavementTiles = {Pavement1};
    LakeTiles = {LakeTile};
    TunnelSections = {TunnelSection};
}

BMXEnvironmentSet::Record BMXEnvironmentSet::Park::GetSmallBridge() {
    // Reading the previous section ignores a change that is announced but not yet entered. Lake
    // takes the grass bridge.
    return previousParkSection == ParkSection::Pavement ? Pavement1Bridge : Grass1Bridge;
}

// A change announced by the previous call takes effect.
BMXEnvironmentSet::Record BMXEnvironmentSet::Park::EnterAnnounced(bool nextIsStraight) {
    // With both sections equal the next call draws again, unless the lake case below sets them
    // apart.
    previousParkSection = currentParkSection;
    switch (currentParkSection) {
    case ParkSection::Pavement:
        return RandomOf(PavementTiles);
    case ParkSection::Lake:
        // LakeStart needs a straight after it. Without one the lake is called off: previous is
        // Lake, current becomes Grass, and the next call enters grass without a draw.
        if (nextIsStraight) {
            return LakeStart;
        }
        currentParkSection = ParkSection::Grass;
        return RandomOf(GrassTiles);
    case ParkSection::Grass:
        break;
    }
    return RandomOf(GrassTiles);
}

BMXEnvironmentSet::Record BMXEnvironmentSet::Park::StayInSection(bool nextIsStraight) {
    switch (currentParkSection) {
    case ParkSection::Lake:
        if (nextIsStraight) {
            return RandomOf(LakeTiles);
        }
        // The lake ends here because no straight follows; current at Pavement and previous at Lake
        // make the next call lay pavement.
        currentParkSection = ParkSection::Pavement;
        return LakeEnd;
    case ParkSection::Pavement:
        return RandomOf(PavementTiles);
    case ParkSection::Grass:
        break;
    }
    return RandomOf(GrassTiles);
}

BMXEnvironmentSet::Record BMXEnvironmentSet::Park::LeaveSection(ParkSection from, ParkSection to) {
    switch (from) {
    case ParkSection::Lake:
        return LakeEnd;
    case ParkSection::Pavement:
        // Pavement to lake has no transition tile: plain pavement is laid, and the next call gives
        // LakeStart if it is told that a straight follows.
        return to == ParkSection::Grass ? PavementToGrass : RandomOf(PavementTiles);
    case ParkSection::Grass:
        break;
    }
    return to == ParkSection::Pavement ? GrassToPavement : RandomOf(GrassTiles);
}

BMXEnvironmentSet::Record BMXEnvironmentSet::Park::GetStraight(bool nextIsStraight) {
    // Example: both sections are Grass and the draw gives 1. LeaveSection returns GrassToPavement
    // with previous Grass and current Pavement; the next call finds them different, returns a
    // pavement tile and makes both Pavement.
    if (currentParkSection != previousParkSection) {
        return EnterAnnounced(nextIsStraight);
    }
    previousParkSection = currentParkSection;
    constexpr int kSections = 3;
    // The cast needs section values 0 to 2 without a gap; drawing the same section again means
    // staying.
    currentParkSection = static_cast<ParkSection>(engine::Random::Range(0, kSections));
    if (currentParkSection == previousParkSection) {
        return StayInSection(nextIsStraight);
    }
    return LeaveSection(previousParkSection, currentParkSection);
}
