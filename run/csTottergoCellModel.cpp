/*
 * Gives a cell its road or bridge model and, for tiles that change the look of the course, drops
 * the unbuilt part ahead and plans it again. CreateCellModel picks and places the model, then
 * hands the tile type to ReplanAfter, which asks SwitchFor whether to re-plan. A re-plan builds
 * new cells and so comes back into CreateCellModel, with m_ReplanDepth counting the nesting. The
 * sub-theme and the flight flag in GameData carry the switch over to the cells that follow.
 */
#include "core/GameData.h"
#include "engine/scene/Log.h"
#include "player/GamePlayer.h"
#include "run/BMXEnvironmentHelper.h"
#include "run/csTottergo.h"
#include "run/enCellSubTheme.h"
#include "run/stCell.h"

namespace {

using H = BMXEnvironmentHelper;

// Tile models run from z 0 to 40 of their own space; a cell's position is its centre.
constexpr float kModelBack = 20;

// Also receives the types that ModelOf does not list, so a tile type without a case in either
// switch gets the city bridge.
engine::SceneObject* BridgeModel(const stCell& cell) {
    switch (cell.CellType) {
    case enCellType::Broken_Bridge:
        return H::GetBrokenBridge(cell, cell.CellType);
    case enCellType::Broken_Bridge_Center:
        return H::GetBrokenBridgeCenter(cell, cell.CellType);
    case enCellType::Broken_Bridge_Left:
        return H::GetBrokenBridgeLeft(cell, cell.CellType);
    case enCellType::Broken_Bridge_Right:
        return H::GetBrokenBridgeRight(cell, cell.CellType);
    case enCellType::RoadBridge:
        return H::GetRoadBridge(cell, cell.CellType);
    default:
        return H::GetCityBridge(cell, cell.CellType);
    }
}

engine::SceneObject* ModelOf(const stCell& cell, bool flying, bool nextIsStraight) {
    switch (cell.CellType) {
    case enCellType::StartTile:
        return H::GetStartTile(cell, false);
    case enCellType::Run:
        return flying ? H::GetRandomGliderTile(cell)
                      : H::GetRandomStraightTile(cell, nextIsStraight);
    case enCellType::Hill_Down:
        return H::GetRandomHillTile(cell);
    case enCellType::Mega_Ramp:
        return H::GetRandomMegaRampTile(cell);
    case enCellType::Mega_Ramp_Start:
        return H::GetRandomMegaRampStartTile(cell);
    // These types yield no model; CreateCellModel then skips the placing but still runs the
    // re-plan step.
    case enCellType::Half_Pipe:
    case enCellType::Half_Pipe_End:
    case enCellType::AreaTransition:
        return nullptr;
    case enCellType::Small_Bridge:
        return H::GetSmallBridge(cell);
    case enCellType::Tunnel_Start:
        return H::GetTunnelStart(cell);
    case enCellType::Tunnel:
        return H::GetTunnelSection(cell);
    case enCellType::Park_Gate:
        return H::GetParkGate(cell);
    case enCellType::Park_Underpass_End:
    case enCellType::City_Underpass_End:
        return H::GetCityUnderpassEnd(cell);
    case enCellType::Underpass_Start:
        return H::GetUnderpassStart(cell);
    case enCellType::Underpass_Tile:
        return H::GetUnderpassSection(cell);
    case enCellType::City_Bridge_Start:
        return H::GetCityBridgeStart(cell);
    case enCellType::City_Bridge_End:
        return H::GetCityBridgeEnd(cell);
    case enCellType::TutorialEnd:
        return H::GetRandomStraightTile(cell, nextIsStraight);
    default:
        return BridgeModel(cell);
    }
}

bool InParkOrTutorial(enCellSubTheme theme) {
    return theme == enCellSubTheme::Park || theme == enCellSubTheme::Tutorial;
}

} // namespace

void csTottergo::CreateCellModel(stCell& cell) {
    const engine::Quat rotation = engine::Euler(0, YawOf(cell.CellDirection), 0);
    const std::shared_ptr<stCell> next = cell.GetNextCell();
    const bool nextIsStraight = next && next->CellType == enCellType::Run;
    const bool flying = RiderState() == PlayerState::Flying || GameData::SpawnFlightTiles;
    if (engine::SceneObject* model = ModelOf(cell, flying, nextIsStraight)) {
        // The offset is turned along with the cell, so the model stays centred on it in each
        // direction. At yaw 0, a cell at z 80 puts the model's origin at z 60 and the tile spans
        // 60 to 100.
        const engine::Vec3 at = cell.CellPosition + rotation * engine::Vec3(0, 0, -kModelBack);
        cell.SetCellModel(PoolingManager::Create(model, at, rotation));
    }
    ReplanAfter(cell, cell.CellType);
}

// Tiles that change the look of the course switch the sub-theme and plan the rest afresh.
bool csTottergo::SwitchFor(enCellType type) {
    enCellSubTheme& theme = GameData::CurrentSubTheme;
    // The theme is held by reference, so the old side has to be noted before a case overwrites it.
    const bool wasParkSide = InParkOrTutorial(theme);
    switch (type) {
    case enCellType::Mega_Ramp:
        GameData::SpawnFlightTiles = true;
        return true;
    case enCellType::Tunnel_Start:
        theme = enCellSubTheme::Park;
        return true;
    case enCellType::Park_Gate:
        // The gate works both ways: from Park or Tutorial it leads to City, from other sub-themes
        // to Park.
        theme = wasParkSide ? enCellSubTheme::City : enCellSubTheme::Park;
        return true;
    case enCellType::Park_Underpass_End:
        theme = enCellSubTheme::City;
        return !wasParkSide;
    case enCellType::City_Underpass_End:
        theme = enCellSubTheme::City;
        return wasParkSide;
    case enCellType::TutorialEnd:
        theme = enCellSubTheme::City;
        return true;
    default:
        return false;
    }
}

void csTottergo::ReplanAfter(stCell& /*cell*/, enCellType type) {
    // SwitchFor changes GameData as it answers, so the new sub-theme or flight flag stays in force
    // even when the depth limit below stops the re-plan.
    if (!SwitchFor(type)) {
        return;
    }
    // Tiles that re-plan right after each other would recurse without end.
    if (m_ReplanDepth >= MaxReplanDepth) {
        engine::Log::Error("csTottergo: CreateCellModel() - * {} tiles re-plan the course in a "
                           "loop; the level data needs other tiles between them *",
                           ToString(type));
        return;
    }
    // ClearUninitilized builds cells and can reach this method again before it returns, so the
    // depth is raised for the length of the call.
    ++m_ReplanDepth;
    ClearUninitilized();
    --m_ReplanDepth;
}
