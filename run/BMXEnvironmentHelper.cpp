/*
 * Turns a request for a kind of cell into a model template by choosing a record from the city or
 * park set and passing it through Of, which gives none outside NewYork. GameData supplies the
 * theme and sub-theme on each call, and nothing is cached here. Park straights, asked for directly
 * or laid in place of another tile, move the park's section state on, so the order of calls shapes
 * the tiles that follow. The sets must be built and the theme loaded first, or the result is null.
 */
#include "run/BMXEnvironmentHelper.h"

#include "core/GameData.h"
#include "run/BMXEnvironmentSet.h"
#include "run/enCellSubTheme.h"
#include "run/enCellTheme.h"

namespace {

using H = BMXEnvironmentHelper;
using Set = BMXEnvironmentSet;
using City = BMXEnvironmentSet::New_York;
using Park = BMXEnvironmentSet::Park;

bool InTheme() {
    return GameData::CurrentTheme == enCellTheme::NewYork;
}

// The first group takes the park's variant in the park only, the second in the tutorial too.
bool InPark() {
    return GameData::CurrentSubTheme == enCellSubTheme::Park;
}

bool InParkOrTutorial() {
    return InPark() || GameData::CurrentSubTheme == enCellSubTheme::Tutorial;
}

H::Model Of(Set::Record record) {
    // An empty record, as each one is before the sets are built, gives null just as another theme
    // does.
    return InTheme() && record ? record->ObjectData() : nullptr;
}

// The other record is drawn only when it is the one taken.
template <class Other> H::Model ParkStraightOr(bool park, Other other) {
    // Tested before the choice because GetStraight changes the park's section and the other choice
    // may draw at random; neither happens for another theme.
    if (!InTheme()) {
        return nullptr;
    }
    // False says that no straight follows, so GetStraight returns neither LakeStart nor LakeTile
    // and open water is not begun or continued at such a cell.
    return Of(park ? Park::GetStraight(false) : other());
}

} // namespace

H::Model H::GetStartTile(const stCell& /*cell*/, bool playedBefore) {
    return Of(playedBefore ? City::StartTileFirst : City::StartTile);
}

H::Model H::GetRandomStraightTile(const stCell& /*cell*/, bool nextIsStraight) {
    if (!InTheme()) {
        return nullptr;
    }
    return Of(InPark() ? Park::GetStraight(nextIsStraight) : Set::RandomOf(City::StraightTiles));
}

H::Model H::GetSmallBridge(const stCell& /*cell*/) {
    if (!InTheme()) {
        return nullptr;
    }
    // The park's small bridge suits the section already laid and leaves the section state alone;
    // the city uses an ordinary straight.
    return Of(InPark() ? Park::GetSmallBridge() : Set::RandomOf(City::StraightTiles));
}

H::Model H::GetCityBridge(const stCell& /*cell*/, enCellType type) {
    return ParkStraightOr(InPark(), [&] { return City::GetBridge(type); });
}

H::Model H::GetRoadBridge(const stCell& /*cell*/, enCellType /*type*/) {
    return ParkStraightOr(InPark(), [&] { return City::RoadBridge; });
}

H::Model H::GetBrokenBridge(const stCell& /*cell*/, enCellType /*type*/) {
    return ParkStraightOr(InPark(), [&] { return City::BrokenBridge; });
}

H::Model H::GetBrokenBridgeCenter(const stCell& /*cell*/, enCellType /*type*/) {
    return ParkStraightOr(InPark(), [&] { return City::BrokenBridgeCenter; });
}

H::Model H::GetBrokenBridgeLeft(const stCell& /*cell*/, enCellType /*type*/) {
    return ParkStraightOr(InPark(), [&] { return City::BrokenBridgeLeft; });
}

H::Model H::GetBrokenBridgeRight(const stCell& /*cell*/, enCellType /*type*/) {
    return ParkStraightOr(InPark(), [&] { return City::BrokenBridgeRight; });
}

H::Model H::GetTunnelStart(const stCell& /*cell*/) {
    return Of(InPark() ? Park::TunnelStart : City::TunnelStart);
}

H::Model H::GetTunnelSection(const stCell& /*cell*/) {
    return Of(Set::RandomOf(InPark() ? Park::TunnelSections : City::TunnelSections));
}

H::Model H::GetParkGate(const stCell& /*cell*/) {
    return Of(InPark() ? Park::ParkGateGrass : City::ParkGate);
}

H::Model H::GetRandomHillTile(const stCell& /*cell*/) {
    // In the tutorial a plain straight comes from the city's list, yet a hill request returns a
    // park straight and moves the park's section on.
    return ParkStraightOr(InParkOrTutorial(), [&] { return Set::RandomOf(City::HillTiles); });
}

H::Model H::GetRandomMegaRampTile(const stCell& /*cell*/) {
    return ParkStraightOr(InParkOrTutorial(), [&] { return Set::RandomOf(City::MegaRampTiles); });
}

H::Model H::GetRandomMegaRampStartTile(const stCell& /*cell*/) {
    return ParkStraightOr(InParkOrTutorial(),
                          [&] { return Set::RandomOf(City::MegaRampStartTiles); });
}

H::Model H::GetRandomGliderTile(const stCell& /*cell*/) {
    return ParkStraightOr(InParkOrTutorial(), [&] { return Set::RandomOf(City::GliderTiles); });
}

H::Model H::GetCityBridgeStart(const stCell& /*cell*/) {
    return ParkStraightOr(InParkOrTutorial(), [&] { return City::CityBridgeStart; });
}

H::Model H::GetCityBridgeEnd(const stCell& /*cell*/) {
    return ParkStraightOr(InParkOrTutorial(), [&] { return City::CityBridgeEnd; });
}

H::Model H::GetUnderpassSection(const stCell& /*cell*/) {
    return Of(InParkOrTutorial() ? Park::ParkUnderpassSection : City::CityUnderpassTile);
}

H::Model H::GetUnderpassStart(const stCell& /*cell*/) {
    return Of(InParkOrTutorial() ? Park::ParkUnderpassStart : City::CityUnderPassStart);
}

H::Model H::GetCityUnderpassEnd(const stCell& /*cell*/) {
    // The one underpass piece that ignores the sub-theme.
    return Of(City::CityUnderpassEnd);
}

H::Model H::GetParkUnderpassEnd(const stCell& /*cell*/) {
    // Outside the park and the tutorial this gives the same record as GetCityUnderpassEnd.
    return Of(InParkOrTutorial() ? Park::ParkUnderpassEnd : City::CityUnderpassEnd);
}
