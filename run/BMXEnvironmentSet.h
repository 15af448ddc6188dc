#pragma once
// The tile models of the city and the park. The park's plain straights wander between grass,
// pavement and lake sections; a change is announced by a transition tile and takes effect on the
// next call.
#include "run/BMXEnvironmentAssetData.h"
#include "run/enCellType.h"

#include <cstdint>
#include <string>
#include <vector>

class BMXEnvironmentSet {
public:
    using Record = BMXEnvironmentAssetData*;
    using Records = std::vector<Record>;

    // A record of the only theme, kept for the life of the process.
    static Record _Asset(const std::string& path);

    class New_York {
    public:
        static inline Record StartTile, StartTileFirst, Straight1, Straight2, Straight3,
            StraightCross, Bridge, LeftBridge, MiddleBridge, RightBridge, DoubleBridge,
            GliderStraight1, GliderStraight2, GliderStraight3, Hill1, MegaRamp1, MegaRampStart1,
            TunnelStart, TunnelSection, RoadBridge, BrokenBridge, BrokenBridgeLeft,
            BrokenBridgeRight, BrokenBridgeCenter, CityBridgeStart, CityBridgeEnd,
            CityUnderPassStart, CityUnderpassEnd, CityUnderpassTile, ParkGate;
        static inline Record HalfPipe1, HalfPipeEnd1; // stay empty
        static inline Records StraightTiles, GliderTiles, HillTiles, MegaRampTiles,
            MegaRampStartTiles, TunnelSections;

        static void Build();
        static Record GetBridge(enCellType type);
        static Record GetGate() { return ParkGate; }
    };

    class Park {
    public:
        enum class ParkSection : int32_t { Grass = 0, Pavement = 1, Lake = 2 };

        static inline Record GrassToPavement, PavementToGrass, Grass1, Grass1Bridge, Pavement1,
            Pavement1Bridge, LakeStart, LakeTile, LakeEnd, TunnelStart, TunnelSection,
            ParkGateGrass, ParkUnderpassStart, ParkUnderpassEnd, ParkUnderpassSection;
        static inline Records GrassTiles, PavementTiles, LakeTiles, TunnelSections;
        static inline ParkSection currentParkSection = ParkSection::Grass;
        static inline ParkSection previousParkSection = ParkSection::Grass;

        static void Build();
        static Record GetStraight(bool nextIsStraight);
        static Record GetSmallBridge();
        static Record GetGate() { return ParkGateGrass; }

    private:
        static Record EnterAnnounced(bool nextIsStraight);
        static Record StayInSection(bool nextIsStraight);
        static Record LeaveSection(ParkSection from, ParkSection to);
    };

    // A uniformly drawn record of the list, or none for an empty list.
    static Record RandomOf(const Records& records);
};
