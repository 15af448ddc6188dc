#pragma once
// One cell of the course: a square tile 39.99 long built from a tile definition, with its place,
// its direction of travel, links to the cells around it and everything that stands in it (the
// pooled tile model, clouds, coins, coin rings, obstacles and power-ups). The run controller owns
// the live cells; the rider reads them and may hold one a while after it was released, so cells
// link to each other weakly and the chain behind the rider is freed.
//
//     auto cell = stCell::Make(position, enCellDir::North, enCellType::Run, previous);
//     if (auto next = cell->GetNextCell()) { ... }
//     cell->Release();
#include "core/PoolingManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Tracked.h"
#include "run/CellCollisionArea.h"
#include "run/enCellDir.h"
#include "run/enCellSubTheme.h"
#include "run/enCellTheme.h"
#include "run/enCellType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
class LineRenderer;
class SceneObject;
class Transform;
} // namespace engine

class QLTile;
class Coin;
class TRObstacle;
class CoinCircleGenerator;
class PowerUpObject;
class CarSceneryObjectManager;
class TRBreakableObject;

class stCell {
public:
    enum class CellSetType : int32_t {
        NONE = 0,
        JUNCTION_LEFT = 1,
        JUNCTION_RIGHT = 2,
        JUNCTION_FORWARD = 3,
    };

    // A weak link to another cell; reads as none once that cell is freed or made anew for
    // another tile.
    class Link {
    public:
        Link() = default;
        Link(const std::shared_ptr<stCell>& cell); // NOLINT: links are assigned from cells
        std::shared_ptr<stCell> lock() const;
        void reset();
        explicit operator bool() const { return lock() != nullptr; }

    private:
        std::weak_ptr<stCell> m_Cell;
        int32_t m_Id = -1;
    };

    // Cells inserted beside this one; nothing in the game makes one.
    class CellSet {
    public:
        CellSetType Type = CellSetType::NONE;
        std::shared_ptr<stCell> AddCellToSet(const std::shared_ptr<stCell>& cell);
        std::optional<std::vector<std::shared_ptr<stCell>>> Cells() const;
        void Release();

    private:
        std::optional<std::vector<std::shared_ptr<stCell>>> m_Cells;
    };

    static inline int32_t idIndex = 0;
    static constexpr int32_t CloudChance = 25;
    static constexpr int32_t CloudPlaces = 6;

    stCell(const engine::Vec3& position, enCellDir direction, enCellType type,
           const std::shared_ptr<stCell>& previous);
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;
    ~stCell();
    // A cell made as the constructor does, reusing one that nothing holds any more.
    static std::shared_ptr<stCell> Make(const engine::Vec3& position, enCellDir direction,
                                        enCellType type, const std::shared_ptr<stCell>& previous);

    std::shared_ptr<QLTile> TileDefinition;
    engine::Vec3 CellPosition{0}; // the centre; the cell reaches 19.995 either side along its way
    enCellDir CellDirection = enCellDir::North;
    enCellDir CellDirectionSecondary = enCellDir::None;
    enCellDir CellDirectionTertiary = enCellDir::None;
    enCellType CellType = enCellType::Run;
    bool CheckedForMission = false;
    enCellTheme CellTheme = enCellTheme::NewYork;
    engine::Ref<engine::MeshRenderer> CellModelRenderer;
    Link NeighbourN;
    Link NeighbourS;
    Link NeighbourE;
    Link NeighbourW;
    std::vector<PoolingManager::Handle> m_deco;
    std::vector<PoolingManager::Handle> m_Clouds;
    std::vector<engine::Ref<Coin>> m_Coins; // ring coins included
    std::vector<std::shared_ptr<TRObstacle>> m_ObstacleList;
    std::vector<std::shared_ptr<CoinCircleGenerator>> m_CoinCircles;
    std::vector<engine::Ref<engine::SceneObject>> m_Chavs;
    std::vector<engine::Ref<engine::LineRenderer>> m_Cables;
    std::vector<std::shared_ptr<PowerUpObject>> PowerUps;
    engine::Ref<CarSceneryObjectManager> CarManager;
    std::vector<engine::Ref<TRBreakableObject>> Breakables;
    engine::Ref<engine::Transform> lastCollidedTransform;
    std::vector<CellCollisionArea> ContainedCollisionAreas;
    bool Visited = false;
    bool RezUsedOnCell = false;
    bool LeftRightSoundUsed = false;
    std::string DeathReason = "UnknownCause";
    bool ForcedCellType = false;
    int32_t id = 0;
    bool HasInitialized = false;
    bool HasInitializedObstacles = false;
    bool HasInitializedPowerups = false;
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> FakedTiles;
    std::optional<std::vector<std::shared_ptr<CellSet>>> CellSets;

    // The cell before this one; derived from the neighbour behind it when never set.
    std::shared_ptr<stCell> Previous();
    void SetPrevious(const std::shared_ptr<stCell>& previous);
    void SetPreviousCell();
    // The neighbour ahead in the cell's own direction, or none.
    std::shared_ptr<stCell> GetNextCell() const;
    bool IsCorner() const;

    const PoolingManager::Handle& CellModel() const { return m_CellModel; }
    // Also puts the breakable parts of a reused model back whole.
    void SetCellModel(PoolingManager::Handle model);

    void CreateClouds();
    void OnUpdate();
    void StopSounds();
    void StopMovement();
    void Mute(bool mute);
    void Pause(bool paused);
    // The first obstacle, from the last to the first, whose collider holds the point.
    std::shared_ptr<TRObstacle> CheckIfCollideWithAnObstacle(const engine::Vec3& position);
    // The obstacle whose model holds that transform, for what a ray has hit.
    std::shared_ptr<TRObstacle> FindObstacle(const engine::Transform& part) const;
    // Empties the cell; the cell stays.
    void RemoveObstacles();
    void RemoveObstaclesIfNear();
    // The end of the cell: everything goes back to its pool.
    void Release();
    bool IsReleased() const { return m_Released; }

    CellSetType InsertionCellSetType() const { return m_InsertionCellSetType; }
    void SetInsertionCellSetType(CellSetType type) { m_InsertionCellSetType = type; }
    std::shared_ptr<CellSet> CreateNewInsertionSet(CellSetType type);
    std::optional<std::vector<std::shared_ptr<stCell>>> GetInsertionCellSet() const;
    void DetermineInsertionSetCellLink();
    void CleanUpCellSets();

private:
    void Construct(const engine::Vec3& position, enCellDir direction, enCellType type,
                   const std::shared_ptr<stCell>& previous);
    void ClearState();
    void CollectBreakables(engine::Transform& part);
    void RemovePowerups();
    void RemoveCoinCircles();
    void RemoveCoins();
    void RemoveObstacleList();

    Link m_Previous;
    PoolingManager::Handle m_CellModel;
    CellSetType m_InsertionCellSetType = CellSetType::NONE;
    bool m_Released = false;
};
