/*
 * Keeps the course running ahead of the rider: tiles wait in GameData::TileSpawnList, become
 * linked cells, are built and are released once the rider has passed them. CreateNewCellsIfNeeded
 * drives this by topping up the queue, dropping cells behind, appending new ones and then building
 * models, coins, power-ups and obstacles. Building can trigger a re-plan that re-enters it through
 * ClearUninitilized, so flags on each cell stop a step from running twice. The remaining methods
 * start, restart or clear the course and then force the same path.
 */
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "player/GamePlayer.h"
#include "run/BMXEnvironmentManager.h"
#include "run/QLTile.h"
#include "run/QLTileLoader.h"
#include "run/TRSegmentManager.h"
#include "run/csTottergo.h"
#include "run/enCellSubTheme.h"
#include "run/legacy/TRTrashDumperManager.h"
#include "run/stCell.h"

#include <algorithm>

namespace {

constexpr size_t kMaxQueued = GameConstants::MaxCells;
constexpr size_t kMaxLive = GameConstants::MaxCells;
constexpr size_t kBuiltCells = GameConstants::MaxCells;
constexpr float kPastMiddle = 0.5f;

engine::Vec3 Ahead(const engine::Vec3& from, enCellDir direction) {
    constexpr float d = GameConstants::CellSpacing;
    switch (direction) {
    case enCellDir::North:
        return from + engine::Vec3(0, 0, d);
    case enCellDir::East:
        return from + engine::Vec3(d, 0, 0);
    case enCellDir::West:
        return from - engine::Vec3(d, 0, 0);
    case enCellDir::South:
        return from - engine::Vec3(0, 0, d);
    default:
        return from;
    }
}

void Link(const std::shared_ptr<stCell>& previous, const std::shared_ptr<stCell>& next,
          enCellDir direction) {
    switch (direction) {
    case enCellDir::North:
        previous->NeighbourN = next;
        next->NeighbourS = previous;
        break;
    case enCellDir::South:
        previous->NeighbourS = next;
        next->NeighbourN = previous;
        break;
    case enCellDir::East:
        previous->NeighbourE = next;
        next->NeighbourW = previous;
        break;
    case enCellDir::West:
        previous->NeighbourW = next;
        next->NeighbourE = previous;
        break;
    default:
        break;
    }
}

} // namespace

void csTottergo::TopUpQueue() {
    // The count is capped because a pass may add nothing, and waiting for the queue to fill could
    // then go on for ever.
    for (int32_t i = 0; i < MaxTopUps; ++i) {
        if (GameData::TileSpawnList.size() > kMaxQueued || cells.size() > kMaxLive) {
            return;
        }
        // During the death rocket the course is fed plain empty tiles, one per pass, in place of
        // segments.
        if (RiderState() == PlayerState::DeathRocket) {
            GameData::TileSpawnList.push_back(QLTile::StraightEmpty());
        } else {
            TRSegmentManager::AddSegments(1);
        }
    }
}

bool csTottergo::RiderPastMiddle() const {
    const auto it = std::find(cells.begin(), cells.end(), GameData::PlayerCurrentCell);
    // The first cell does not count, as there is nothing behind it to release.
    return it != cells.end() && it != cells.begin() && GameData::PlayerTimer > kPastMiddle;
}

void csTottergo::ReleaseCellAt(size_t index) {
    // The copy keeps the cell alive after the erase, so Release runs on a valid cell that is
    // already out of the list.
    const std::shared_ptr<stCell> cell = cells[index];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
    cell->Release();
}

void csTottergo::ReleaseBehindRider() {
    const auto it = std::find(cells.begin(), cells.end(), GameData::PlayerCurrentCell);
    if (it == cells.end()) {
        return;
    }
    // Walks back from the rider's cell, so an erase does not shift the indices still to come.
    for (auto i = static_cast<size_t>(it - cells.begin()); i-- > 0;) {
        if (cells[i] != GameData::PlayerCurrentCell) {
            ReleaseCellAt(i);
        }
    }
}

void csTottergo::CreateNewCellsIfNeeded(bool forceCreate) {
    TopUpQueue();
    const bool behind = RiderPastMiddle();
    if (!forceCreate && !behind) {
        return;
    }
    if (!forceCreate) {
        ReleaseBehindRider();
    }
    // Taken after the release, so it marks where the new cells begin.
    const size_t n = cells.size();
    if (!cells.empty()) {
        CreateNextCell(cells.back(), static_cast<int>(n));
    }
    // Building may re-plan, which changes the list under this loop.
    for (size_t i = 0; i < kBuiltCells && i < cells.size(); ++i) {
        // A copy of the pointer, not a reference into the list, since a re-plan can move or erase
        // entries while the tile is being built.
        const std::shared_ptr<stCell> cell = cells[i];
        InitializeTile(*cell);
    }
    // Say n is 4 and cell 6 re-plans: the nested call gives obstacles to the cells from 7 on, and
    // this loop then serves 4 to 6 and skips the rest by their flag.
    for (size_t i = n; i < cells.size(); ++i) {
        InitializeTileObstacles(*cells[i]);
    }
}

bool csTottergo::CreateNextCell(std::shared_ptr<stCell> previous, int /*cellCount*/) {
    bool made = false;
    auto& queue = GameData::TileSpawnList;
    // Uses up the queue, but halts at a cell with a second direction until it has been visited,
    // since the way on is not settled before that.
    while (!queue.empty() && previous &&
           (previous->Visited || previous->CellDirectionSecondary == enCellDir::None)) {
        const std::shared_ptr<QLTile> tile = queue.front();
        queue.erase(queue.begin());
        engine::Vec3 position = Ahead(previous->CellPosition, previous->CellDirection);
        if (previous->CellType == enCellType::Hill_Down &&
            RiderState() != PlayerState::DeathRocket) {
            // The drop applies to the cell after the hill, and later cells inherit it through
            // their predecessor's position. tileOffsetY keeps the running total.
            position.y += GameConstants::Hill_Down_Offset;
            GameData::tileOffsetY += GameConstants::Hill_Down_Offset;
        }
        std::shared_ptr<stCell> cell =
            stCell::Make(position, enCellDir::North, tile->Type, previous);
        cell->TileDefinition = tile;
        cell->SetPrevious(previous);
        // Replaces the North given to Make, so the course keeps its heading.
        cell->CellDirection = previous->CellDirection;
        cell->CellTheme = GameData::CurrentTheme;
        Link(previous, cell, previous->CellDirection);
        cells.push_back(cell);
        previous = std::move(cell);
        made = true;
    }
    return made;
}

void csTottergo::InitializeTile(stCell& cell) {
    if (cell.HasInitialized) {
        return;
    }
    // Set before the model is built: a re-plan releases cells without this flag, and would
    // otherwise drop or rebuild the very cell that caused it.
    cell.HasInitialized = true;
    CreateCellModel(cell);
    CreateCoins(cell);
    InitializeTilePowerups(cell);
}

void csTottergo::InitializeTilePowerups(stCell& cell) {
    if (!cell.HasInitializedPowerups) {
        CreatePowerups(cell);
        cell.HasInitializedPowerups = true;
    }
}

void csTottergo::InitializeTileObstacles(stCell& cell) {
    if (cell.HasInitializedObstacles) {
        return;
    }
    // CreateObstacles needs the shared pointer, which is looked up here from the plain reference.
    const auto it = std::find_if(cells.begin(), cells.end(), [&](const std::shared_ptr<stCell>& c) {
        return c.get() == &cell;
    });
    if (it != cells.end()) {
        CreateObstacles(*it);
    }
    cell.HasInitializedObstacles = true;
}

// Drops what is planned but not built, keeping built cells and the rider's own, then refills under
// the sub-theme now in force.
void csTottergo::ClearUninitilized() {
    GameData::TileSpawnList.clear();
    TRTrashDumperManager::Release();
    for (size_t i = cells.size(); i-- > 0;) {
        if (cells[i] != GameData::PlayerCurrentCell && !cells[i]->HasInitialized) {
            ReleaseCellAt(i);
        }
    }
    // Cleared again after the releases, so the refill starts from an empty queue.
    GameData::TileSpawnList.clear();
    CreateNewCellsIfNeeded(true);
}

void csTottergo::DestroyAllCells() {
    GameData::TileSpawnList.clear();
    TRTrashDumperManager::Release();
    for (size_t i = cells.size(); i-- > 0;) {
        ReleaseCellAt(i);
    }
    cells.clear();
}

// The start of the course: the tutorial names are whole again for a tutorial that starts anew.
void csTottergo::CreateCells() {
    QLTileLoader::RestoreTileNames();
    GameData::CurrentTheme = enCellTheme::NewYork;
    BMXEnvironmentManager::Instance().LoadEnvironment(GameData::CurrentTheme);
    cells.push_back(
        stCell::Make(engine::Vec3(0), enCellDir::North, enCellType::StartTile, nullptr));
    if (HollywoodPack.SkyboxMaterial) {
        engine::RenderSettings::Current() = *HollywoodPack.SkyboxMaterial;
    }
    if (GameData::CurrentSubTheme != enCellSubTheme::Tutorial) {
        // Queued before the top-up, so an empty straight follows the start tile ahead of the first
        // segment.
        GameData::TileSpawnList.push_back(QLTile::StraightEmpty());
    }
    CreateNewCellsIfNeeded(true);
}

void csTottergo::CreateResurrectionCells() {
    // Read before the old cells are released, so the new start keeps the theme the rider was in.
    const enCellTheme theme = GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->CellTheme
                                                          : GameData::CurrentTheme;
    DestroyAllCells();
    GameData::TileSpawnList.clear();
    QLTileLoader::RestoreTileNames();
    std::shared_ptr<stCell> start =
        stCell::Make(engine::Vec3(0), enCellDir::North, enCellType::Run, nullptr);
    start->CellTheme = theme;
    cells.push_back(start);
    GameData::TileSpawnList.push_back(QLTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
    // Set last; the start cell is built first, so a re-plan on the way keeps it at the front.
    GameData::PlayerCurrentCell = cells.front();
}

void csTottergo::DestroyAndCreate() {
    // The flags go first because SpawnFlightTiles would turn the new Run cells into glider tiles.
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    GameData::SpawnBoostTiles = false;
    GameData::TileSpawnList.clear();
    TRTrashDumperManager::Release();
    for (size_t i = cells.size(); i-- > 0;) {
        // The rider's cell stays and the new course grows on from it.
        if (cells[i] != GameData::PlayerCurrentCell) {
            ReleaseCellAt(i);
        }
    }
    GameData::TileSpawnList.clear();
    GameData::TileSpawnList.push_back(QLTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
}

void csTottergo::RecreateCells() {
    // CreateCells appends to the list, so it has to be empty first.
    DestroyAllCells();
    CreateCells();
}

// Releases the cell's contents but leaves the list of cells as it is; ReleaseCellAt does both.
void csTottergo::RecycleCell(stCell& cell) {
    cell.Release();
}
