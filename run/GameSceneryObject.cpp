/*
 * Moves a scenery piece along or across its cell from the rider's progress, and separately turns
 * it at a steady rate. The position is worked out afresh from the cell's centre each time, so no
 * error builds up.
 */
#include "run/GameSceneryObject.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "run/stCell.h"

namespace {

void Play(engine::SceneObject& object, const std::string& clip) {
    if (auto* animation = object.GetComponent<engine::Animation>(); animation && !clip.empty()) {
        animation->Play(clip);
    }
}

// Opposite directions mirror the offset; a crossroad swaps the axis, so a piece facing north moves
// along x instead of z.
engine::Vec3 Along(enCellDir direction, bool crossroad, float o) {
    switch (direction) {
    case enCellDir::North:
        return crossroad ? engine::Vec3(o, 0, 0) : engine::Vec3(0, 0, o);
    case enCellDir::East:
        return crossroad ? engine::Vec3(0, 0, o) : engine::Vec3(o, 0, 0);
    case enCellDir::West:
        return crossroad ? engine::Vec3(0, 0, -o) : engine::Vec3(-o, 0, 0);
    case enCellDir::South:
        return crossroad ? engine::Vec3(-o, 0, 0) : engine::Vec3(0, 0, -o);
    default:
        return engine::Vec3(0);
    }
}

} // namespace

void GameSceneryObject::Start() {
    Play(object(), AnimationToPlayOnStart);
    m_Transform = &transform();
    // The starting place needs CurrentCell to be set already; without a cell the piece stays where
    // it is.
    if (IsMoving) {
        UpdatePositionForTime(0);
    }
}

void GameSceneryObject::Update() {
    const std::shared_ptr<stCell> cell = CurrentCell.lock();
    if (IsMoving && cell && cell == GameData::PlayerCurrentCell) {
        Play(object(), AnimationToPlayOnActivate);
        UpdatePositionForTime(GameData::PlayerTimer);
    }
    // Turning does not depend on the rider's cell.
    if (Rotation != 0) {
        transform().Rotate(engine::Vec3(Rotation * engine::Time::DeltaTime(), 0, 0));
    }
}

void GameSceneryObject::UpdatePositionForTime(float time) {
    const std::shared_ptr<stCell> cell = CurrentCell.lock();
    if (!cell) {
        return;
    }
    constexpr float kLength = GameConstants::CellSpacing;
    // Runs from plus half a cell at time 0, through 0 at 0.5, to minus half at 1, before the
    // multiplier.
    const float o = ((1 - time) * kLength - kLength / 2) * OffsetMultiplier;
    m_Position = cell->CellPosition + Along(cell->CellDirection, IsOnCrossroad, o);
    transform().SetPosition(m_Position + PositionOffset);
}
