/*
 * Maps obstacle kinds to their scene templates, fills the pool ahead of the ride and passes
 * questions and orders about obstacles on to the live cells. Lookups go through tables of member
 * pointers into Obstacles, so the tables hold no scene objects and a template is read at the
 * moment of the call. Buses have four colours and are drawn at random, other kinds have one
 * template. Collision tests, sound and movement go cell by cell through the shared list of cells.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "player/GamePlayer.h"
#include "run/TRObstacle.h"
#include "run/csTottergo.h"
#include "run/stCell.h"

#include <algorithm>
#include <array>

namespace {

using O = csTottergo::TottergoObstacles;
using Colours = std::array<csTottergo::Template O::*, 4>;
// Has to match the size of Colours, since the random draw indexes that array without a further
// check.
constexpr int kColours = 4;

// The colours of a bus in the order of the draw: plain, blue, yellow, red.
const Colours* BusColours(TRObstacleType kind) {
    // The tables are built once and shared by later calls, so handing out their addresses is valid
    // after the function returns. The first entry must stay the plain colour, because
    // ObstacleTemplate relies on it.
    static const Colours bus{&O::SceneryBus, &O::SceneryBusBlue, &O::SceneryBusYellow,
                             &O::SceneryBusRed};
    static const Colours bendy{&O::SceneryBusBendy, &O::SceneryBusBendyBlue,
                               &O::SceneryBusBendyYellow, &O::SceneryBusBendyRed};
    static const Colours bendy2{&O::SceneryBusBendyDouble, &O::SceneryBusBendyDoubleBlue,
                                &O::SceneryBusBendyDoubleYellow, &O::SceneryBusBendyDoubleRed};
    static const Colours triple{&O::SceneryBusBendyTriple, &O::SceneryBusBendyTripleBlue,
                                &O::SceneryBusBendyTripleYellow, &O::SceneryBusBendyTripleRed};
    static const Colours quad{&O::SceneryBusBendyQuad, &O::SceneryBusBendyQuadBlue,
                              &O::SceneryBusBendyQuadYellow, &O::SceneryBusBendyQuadRed};
    static const Colours five{&O::SceneryBusBendyFive, &O::SceneryBusBendyFiveBlue,
                              &O::SceneryBusBendyFiveYellow, &O::SceneryBusBendyFiveRed};
    static const Colours safe{&O::ScenerySafeBus, &O::ScenerySafeBusBlue, &O::ScenerySafeBusYellow,
                              &O::ScenerySafeBusRed};
    switch (kind) {
    case TRObstacleType::BUS:
        return &bus;
    case TRObstacleType::BENDY_BUS:
        return &bendy;
    case TRObstacleType::BENDY_BUS_2:
        return &bendy2;
    case TRObstacleType::BENDY_BUS_2_TRIPLE:
        return &triple;
    case TRObstacleType::BENDY_BUS_2_QUAD:
        return &quad;
    case TRObstacleType::BENDY_BUS_2_FIVE:
        return &five;
    case TRObstacleType::SAFE_BUS:
        return &safe;
    default:
        // Null means that the kind is not a bus with colours; ObstacleTemplate uses this to move
        // on to the single templates. BUS_MINI is such a kind, as it has only one look.
        return nullptr;
    }
}

// Returns which field of Obstacles to read, not the object in it. A null here means an unknown
// kind, whereas a known kind can still lead to a template that is absent from the scene.
csTottergo::Template O::* SingleTemplate(TRObstacleType kind) {
    using T = TRObstacleType;
    switch (kind) {
    case T::BUS_MINI:
        return &O::SceneryBusMini;
    case T::BOLLARD:
        return &O::SceneryBollard;
    case T::PIPE:
        return &O::SceneryPipe;
    case T::PIPE_LONG:
        return &O::SceneryPipeLong;
    case T::PIPE_CHOCK:
        return &O::SceneryPipeChock;
    case T::RAMP:
        return &O::SceneryRamp;
    case T::SPRING_PLATFORM:
        return &O::SpringPlatform;
    case T::GRIND_SECTION:
        return &O::GrindSection;
    case T::GRIND_SECTION_HIGH:
        return &O::GrindSectionHigh;
    case T::GRIND_SECTION_UP:
        return &O::GrindSectionUp;
    case T::GRIND_SECTION_DOWN:
        return &O::GrindSectionDown;
    case T::GRIND_SECTION_LEFT_RIGHT:
        return &O::GrindSectionLeftToRight;
    case T::GRIND_SECTION_RIGHT_LEFT:
        return &O::GrindSectionRightToLeft;
    case T::GRIND_SECTION_LEFT_RIGHT_HIGH:
        return &O::GrindSectionLeftToRightHigh;
    case T::GRIND_SECTION_RIGHT_LEFT_HIGH:
        return &O::GrindSectionRightToLeftHigh;
    case T::ROAD_SIGN:
        return &O::SceneryRoadSign;
    case T::TAXI:
        return &O::SceneryTaxi;
    case T::TRAFFIC_CALM_MID:
        return &O::SceneryTrafficCalmingMid;
    case T::TRAFFIC_CALM_SIDE:
        return &O::SceneryTrafficCalmingSide;
    case T::TRAFFIC_CALM_SIDE_MIRROR:
        return &O::SceneryTrafficCalmingSideMirror;
    case T::AMERICAN_FOOTBALLER:
        return &O::SceneryAmericanFootballer;
    case T::BANANA:
        return &O::SceneryBanana;
    case T::BURGER:
        return &O::SceneryBurger;
    case T::COFFEE_DEAD:
        return &O::SceneryCoffeDead;
    case T::COFFEE_WAVING:
        return &O::SceneryCoffeeWaving;
    case T::ROAD_WORKS:
        return &O::SceneryRoadWorks;
    case T::TREX:
        return &O::SceneryTrex;
    case T::FAT_MAN:
        return &O::SceneryFatMan;
    case T::FENCE:
        return &O::SceneryFence;
    case T::FENCE_JUMP:
        return &O::SceneryFenceJump;
    case T::FENCE_DUCK:
        return &O::SceneryFenceDuck;
    case T::ARROW_DUCK:
        return &O::ArrowDuck;
    case T::GRIND_SECTION_LEFT_RIGHT_KERB:
        return &O::GrindSectionLeftToRightKerb;
    case T::GRIND_SECTION_RIGHT_LEFT_KERB:
        return &O::GrindSectionRightToLeftKerb;
    case T::GRIND_SECTION_DOWN_KERB:
        return &O::GrindSectionDownKerb;
    case T::GRIND_SECTION_HIGH_KERB:
        return &O::GrindSectionHighKerb;
    case T::GRIND_SECTION_KERB:
        return &O::GrindSectionKerb;
    case T::GRIND_SECTION_UP_KERB:
        return &O::GrindSectionUpKerb;
    default:
        return nullptr;
    }
}

} // namespace

// For a bus this gives the plain colour and takes no random draw, so asking for a template does
// not disturb the random sequence. Spawning goes through GetRandomBus instead.
engine::SceneObject* csTottergo::ObstacleTemplate(TRObstacleType kind) const {
    if (const Colours* colours = BusColours(kind)) {
        return (Obstacles.*(*colours)[0]).Get();
    }
    Template O::* field = SingleTemplate(kind);
    return field ? (Obstacles.*field).Get() : nullptr;
}

// One draw for every call, whatever the kind.
engine::SceneObject* csTottergo::GetRandomBus(TRObstacleType kind) {
    // The draw comes before the kind is checked, so a kind without colours uses up a number too.
    // The values 0 to 3 pick plain, blue, yellow and red.
    const auto colour = static_cast<size_t>(engine::Random::Range(0, kColours));
    const Colours* colours = BusColours(kind);
    return colours ? (Obstacles.*(*colours)[colour]).Get() : nullptr;
}

// Creates a copy and gives it straight back, which leaves one spare in the pool for the first tile
// that needs it. A missing template is skipped.
void csTottergo::PrewarmTemplate(engine::SceneObject* original) {
    if (original) {
        PoolingManager::Recycle(PoolingManager::Create(original));
    }
}

// Warms one randomly chosen colour of each bus kind, not all four. That takes seven draws, one for
// BUS and six in the loop, so adding a kind shifts the random numbers that follow. The mini bus
// has no colours and uses its template directly.
void csTottergo::CreateBuses() {
    using T = TRObstacleType;
    PrewarmTemplate(GetRandomBus(T::BUS));
    PrewarmTemplate(Obstacles.SceneryBusMini.Get());
    for (T kind : {T::BENDY_BUS, T::BENDY_BUS_2, T::BENDY_BUS_2_TRIPLE, T::BENDY_BUS_2_QUAD,
                   T::BENDY_BUS_2_FIVE, T::SAFE_BUS}) {
        PrewarmTemplate(GetRandomBus(kind));
    }
}

// Warms the obstacles that have a single template. Kinds left out of this list, such as
// SceneryBollard and SceneryTrex, can still be spawned by a tile; this method just makes no copy
// of them in advance. A new template works without an entry here, at the cost of its first copy
// being made during the ride.
void csTottergo::CreateInitialObstacles() {
    const O& o = Obstacles;
    for (const Template* t : {&o.SceneryPipe,
                              &o.SceneryPipeLong,
                              &o.SceneryPipeChock,
                              &o.SpringPlatform,
                              &o.GrindSection,
                              &o.GrindSectionUp,
                              &o.GrindSectionDown,
                              &o.GrindSectionHigh,
                              &o.GrindSectionLeftToRight,
                              &o.GrindSectionLeftToRightHigh,
                              &o.GrindSectionRightToLeft,
                              &o.GrindSectionRightToLeftHigh,
                              &o.SceneryRamp,
                              &o.SceneryRoadSign,
                              &o.SceneryTaxi,
                              &o.SceneryTrafficCalmingMid,
                              &o.SceneryTrafficCalmingSide,
                              &o.SceneryTrafficCalmingSideMirror,
                              &o.SceneryBanana,
                              &o.SceneryCoffeDead,
                              &o.SceneryCoffeeWaving,
                              &o.SceneryRoadWorks,
                              &o.SceneryFence,
                              &o.SceneryFenceDuck,
                              &o.SceneryFenceJump,
                              &o.ArrowDuck,
                              &o.GrindSectionLeftToRightKerb,
                              &o.GrindSectionRightToLeftKerb,
                              &o.GrindSectionDownKerb,
                              &o.GrindSectionHighKerb,
                              &o.GrindSectionKerb,
                              &o.GrindSectionUpKerb}) {
        PrewarmTemplate(t->Get());
    }
}

// The overload without a cell only fills the pool; the one that takes a cell places power-ups on
// the course. The mystery box matters most in this list, because PlaceMysteryBox refuses to place
// one unless the pool has a spare.
void csTottergo::CreatePowerups() {
    const Powerups& p = PowerupPrefabs;
    for (const Template* t : {&p.DoubleJump, &p.MagnetPrefab, &p.ScoreMultiplierPrefab,
                              &p.MysteryBox, &p.ChristmasPresent}) {
        PrewarmTemplate(t->Get());
    }
}

std::shared_ptr<TRObstacle> csTottergo::CheckIfCollides(const engine::Vec3& position) {
    // One physics query rules out empty space before the cells are searched one by one. A hit
    // alone is not enough, since the sphere may touch something that is not an obstacle, and the
    // result is then still null.
    if (!engine::Physics::CheckSphere(position, HitProbeRadius)) {
        return nullptr;
    }
    // The cells are asked in course order and the first match wins, so of two obstacles in reach
    // the one on the earlier cell is returned.
    for (const std::shared_ptr<stCell>& cell : cells) {
        if (std::shared_ptr<TRObstacle> obstacle = cell->CheckIfCollideWithAnObstacle(position)) {
            return obstacle;
        }
    }
    return nullptr;
}

// Goes from a part of a model back to the obstacle it belongs to. Null means that no live cell
// claims the part, as when its cell has already been released.
std::shared_ptr<TRObstacle> csTottergo::FindObstacle(const engine::Transform& part) const {
    for (const auto& cell : cells) {
        if (std::shared_ptr<TRObstacle> obstacle = cell->FindObstacle(part)) {
            return obstacle;
        }
    }
    return nullptr;
}

void csTottergo::StopObstacleSounds() {
    for (const std::shared_ptr<stCell>& cell : cells) {
        cell->StopSounds();
    }
}

void csTottergo::StopObstacleMovement() {
    for (const std::shared_ptr<stCell>& cell : cells) {
        cell->StopMovement();
    }
}

// Takes the rider's rocket along with the obstacles, so one call covers both. Cells added later
// are not touched by it.
void csTottergo::MuteObstacles(bool mute) {
    for (const std::shared_ptr<stCell>& cell : cells) {
        cell->Mute(mute);
    }
    if (::GamePlayer* player = GamePlayer.Get()) {
        player->MuteRocket(mute);
    }
}

void csTottergo::PauseObstacleAudio(bool paused) {
    for (const std::shared_ptr<stCell>& cell : cells) {
        cell->Pause(paused);
    }
}
