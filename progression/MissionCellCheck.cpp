/*
 * Turns a tile's kind into mission progress: tunnel and underpass starts report a tunnel, the
 * three bridge kinds a broken bridge.
 */
#include "progression/Mission.h"

namespace {

// Tile kinds by their level-data values.
constexpr int32_t kBrokenBridge = 16;
constexpr int32_t kBrokenBridgeLeft = 18;
constexpr int32_t kBrokenBridgeRight = 19;
constexpr int32_t kTunnelStart = 9;
constexpr int32_t kUnderpassStart = 23;

} // namespace

void Mission::UpdateCurrentTile(enCellType type, bool& checkedForMission) {
    if (checkedForMission) {
        return;
    }
    const auto kind = static_cast<int32_t>(type);
    if (kind == kTunnelStart || kind == kUnderpassStart) {
        AddProgressToMissions(MissionType::GoThroughTunnel, 1);
        // Set only on a match, so a tile of another kind leaves later calls free to report.
        checkedForMission = true;
    } else if (kind == kBrokenBridge || kind == kBrokenBridgeLeft || kind == kBrokenBridgeRight) {
        AddProgressToMissions(MissionType::CrossBrokenBridge, 1);
        checkedForMission = true;
    }
}
