/*
 * Builds a segment's course inside the running game and works out where the segment begins and
 * ends along z. Start first resolves every tile name, then fixes the speed and starts a run, and
 * only then swaps that run's cells for its own course. A failed tile lookup therefore leaves the
 * run settings and the current course untouched.
 */
#include "tools/check-track/SegmentCourse.h"

#include "app/DriveProbe.h"
#include "core/GameData.h"
#include "player/GamePlayer.h"
#include "run/QLTile.h"
#include "run/QLTileLoader.h"
#include "run/TestRunSettings.h"
#include "run/csTottergo.h"
#include "run/enCellSubTheme.h"
#include "run/stCell.h"

#include <fmt/format.h>

namespace curbstorm {

namespace {

constexpr float kCell = 39.99f;
constexpr float kHalfCell = 19.995f;

// The sub-theme a segment of that place is ridden in: transitions out of the park and the park's
// own in the park, the tutorial in its own, everything else in the city.
enCellSubTheme SubThemeFor(const std::string& location) {
    if (location == "Park" || location == "TransitionFromPark") {
        return enCellSubTheme::Park;
    }
    if (location == "Tutorial") {
        return enCellSubTheme::Tutorial;
    }
    return enCellSubTheme::City;
}

void ClearHelp() {
    GameData::SetHelmetQuantity(0);
    GameData::SetSuperBoostQuantity(0);
    GameData::SetDeathRocketQuantity(0);
    GameData::ShouldDeathRocket = false;
}

} // namespace

bool SegmentCourse::IsTutorial(const SegmentEntry& segment) {
    return segment.location == "Tutorial";
}

bool SegmentCourse::Start(const SegmentEntry& segment, float speed, CourseMarks& marks,
                          std::string& error) {
    const QLTileLoader::TileMap* tiles = QLTileLoader::TileList();
    csTottergo* controller = csTottergo::Instance.Get();
    if (!tiles || !controller) {
        error = "the game scene is not running";
        return false;
    }
    std::vector<std::shared_ptr<QLTile>> course(kLeadInTiles, QLTile::StraightEmpty());
    for (const std::string& name : segment.tiles) {
        const auto it = tiles->find(name);
        if (it == tiles->end()) {
            error = fmt::format("tile '{}' is not in the tiles document", name);
            return false;
        }
        course.push_back(it->second);
    }
    course.insert(course.end(), kRunOutTiles, QLTile::StraightEmpty());
    // The speed settings and the cleared help are in place before StartRun, so the run begins with
    // them.
    TestRunSettings::TestingSpeed = speed;
    TestRunSettings::IsIncrementingSpeed = false;
    ClearHelp();
    if (!DriveProbe::StartRun()) {
        error = "no run could start";
        return false;
    }
    const enCellSubTheme theme = SubThemeFor(segment.location);
    GameData::CurrentSubTheme = theme;
    // The run has laid its own cells by now; they go before the spawn list is replaced and built
    // anew.
    controller->DestroyAllCells();
    GameData::TileSpawnList = course;
    controller->CreateCells();
    // Set again so that the segment's theme holds whatever CreateCells left there.
    GameData::CurrentSubTheme = theme;
    // The old cells are gone, so the rider is put on the first new one.
    GameData::PlayerCurrentCell = controller->cells.front();
    GameData::PlayerTimer = GamePlayer::kStartProgress;
    // Cell i is centred at i * kCell, with the start tile at 0 and the lead-in at 1 and 2, so the
    // segment's first tile is cell 3. Two tiles then run from 3 * 39.99 - 19.995 = 99.975 to 4 *
    // 39.99 + 19.995 = 179.955.
    const float first = static_cast<float>(1 + kLeadInTiles);
    marks.segmentStartZ = first * kCell - kHalfCell;
    marks.segmentEndZ = (first + static_cast<float>(segment.tiles.size()) - 1) * kCell + kHalfCell;
    return true;
}

} // namespace curbstorm
