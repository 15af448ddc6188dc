/*
 * Makes cells and keeps their links to one another. Make takes a spare cell from a shared bin or
 * allocates one; both ways go through Construct, which gives a new id, and a Link compares that id
 * to tell a reused cell from the one it was made for. Direction decides which neighbour counts as
 * ahead, behind or beside.
 */
#include "run/stCell.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "run/Clouds.h"
#include "run/RecycleBin.h"
#include "run/TRBreakableObject.h"

namespace {

RecycleBin<stCell>& Bin() {
    static RecycleBin<stCell> bin;
    return bin;
}

constexpr int kCloudDraws = 100;

} // namespace

stCell::Link::Link(const std::shared_ptr<stCell>& cell)
    : m_Cell(cell)
    , m_Id(cell ? cell->id : -1) {}

// A reused cell is the same object, so the weak pointer alone would still find it. A link taken at
// id 7 yields null once that cell has been made again as, say, id 42.
std::shared_ptr<stCell> stCell::Link::lock() const {
    std::shared_ptr<stCell> cell = m_Cell.lock();
    return cell && cell->id == m_Id ? cell : nullptr;
}

void stCell::Link::reset() {
    m_Cell.reset();
    m_Id = -1;
}

stCell::stCell(const engine::Vec3& position, enCellDir direction, enCellType type,
               const std::shared_ptr<stCell>& previous) {
    Construct(position, direction, type, previous);
}

stCell::~stCell() = default;

std::shared_ptr<stCell> stCell::Make(const engine::Vec3& position, enCellDir direction,
                                     enCellType type, const std::shared_ptr<stCell>& previous) {
    if (std::shared_ptr<stCell> spare = Bin().Spare()) {
        // A spare that was dropped without Release may still hold pooled objects. They go back
        // first, because ClearState drops the model handle and resets the insertion type that
        // Release reads.
        if (!spare->m_Released) {
            spare->Release();
        }
        spare->ClearState();
        spare->Construct(position, direction, type, previous);
        return spare;
    }
    auto cell = std::make_shared<stCell>(position, direction, type, previous);
    Bin().Keep(cell);
    return cell;
}

// The fields a reused cell takes back from its last life; the lists are empty after Release.
void stCell::ClearState() {
    TileDefinition.reset();
    CellModelRenderer.Reset();
    NeighbourN.reset();
    NeighbourS.reset();
    NeighbourE.reset();
    NeighbourW.reset();
    m_Chavs.clear();
    m_Cables.clear();
    CarManager.Reset();
    Breakables.clear();
    lastCollidedTransform.Reset();
    Visited = false;
    RezUsedOnCell = false;
    LeftRightSoundUsed = false;
    ForcedCellType = false;
    HasInitialized = false;
    HasInitializedObstacles = false;
    HasInitializedPowerups = false;
    m_CellModel.reset();
    m_InsertionCellSetType = CellSetType::NONE;
}

void stCell::Construct(const engine::Vec3& position, enCellDir direction, enCellType type,
                       const std::shared_ptr<stCell>& previous) {
    CellDirectionSecondary = enCellDir::None;
    CellDirectionTertiary = enCellDir::None;
    CellPosition = position;
    CellDirection = direction;
    CellType = type;
    CellTheme = enCellTheme::NewYork;
    CheckedForMission = false;
    // A new id on every construction is what makes older links to this object read as none.
    id = idIndex++;
    m_Previous = previous;
    DeathReason = "UnknownCause";
    m_Released = false;
    // Comes after the position is set, since clouds are spawned at CellPosition.
    CreateClouds();
}

std::shared_ptr<stCell> stCell::Previous() {
    // Also true when the earlier cell was freed or reused, so the link is then derived afresh; the
    // result may still be null.
    if (!m_Previous.lock()) {
        SetPreviousCell();
    }
    return m_Previous.lock();
}

void stCell::SetPrevious(const std::shared_ptr<stCell>& previous) {
    m_Previous = previous;
}

// The cell behind lies opposite the direction of travel: heading North, it is NeighbourS. A
// direction outside these four leaves the link as it was.
void stCell::SetPreviousCell() {
    switch (CellDirection) {
    case enCellDir::North:
        m_Previous = NeighbourS.lock();
        break;
    case enCellDir::East:
        m_Previous = NeighbourW.lock();
        break;
    case enCellDir::West:
        m_Previous = NeighbourE.lock();
        break;
    case enCellDir::South:
        m_Previous = NeighbourN.lock();
        break;
    default:
        break;
    }
}

std::shared_ptr<stCell> stCell::GetNextCell() const {
    switch (CellDirection) {
    case enCellDir::North:
        return NeighbourN.lock();
    case enCellDir::East:
        return NeighbourE.lock();
    case enCellDir::West:
        return NeighbourW.lock();
    case enCellDir::South:
        return NeighbourS.lock();
    default:
        return nullptr;
    }
}

// A neighbour across the direction of travel makes a corner: heading North, one to the East or
// West. Links are tested live, so a freed neighbour no longer counts.
bool stCell::IsCorner() const {
    switch (CellDirection) {
    case enCellDir::North:
    case enCellDir::South:
        return NeighbourE || NeighbourW;
    case enCellDir::East:
    case enCellDir::West:
        return NeighbourN || NeighbourS;
    default:
        return false;
    }
}

void stCell::SetCellModel(PoolingManager::Handle model) {
    m_CellModel = std::move(model);
    // Cleared before the null check, so that an empty handle leaves no parts of the former model
    // listed.
    Breakables.clear();
    engine::SceneObject* object = m_CellModel ? m_CellModel->gameObject() : nullptr;
    if (!object) {
        return;
    }
    CollectBreakables(object->transform());
}

// Walks the model itself, so that a reused model's parts are found without a new list.
void stCell::CollectBreakables(engine::Transform& part) {
    if (auto* breakable = part.object().GetComponent<TRBreakableObject>()) {
        Breakables.emplace_back(breakable);
        breakable->ResetPosition();
    }
    for (engine::Transform* child : part.Children()) {
        CollectBreakables(*child);
    }
}

void stCell::CreateClouds() {
    for (int32_t place = 0; place < CloudPlaces; ++place) {
        // A draw of 25 or less goes on to spawn a cloud, 26 or more leaves this place empty; each
        // place has its own draw.
        if (engine::Random::Range(0, kCloudDraws) > CloudChance) {
            continue;
        }
        if (Clouds* clouds = Clouds::Instance.Get()) {
            if (auto cloud = clouds->SpawnCloud(CellPosition, engine::Identity(), place)) {
                m_Clouds.push_back(std::move(cloud));
            }
        }
    }
}
