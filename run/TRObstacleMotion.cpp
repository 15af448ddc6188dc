/*
 * Advances an obstacle by one frame. OnUpdate shows the model when the rider is near, then runs
 * the movement step and after it the rotation step, each behind its own activation distance. The
 * steps change m_AnimationPosition and m_AnimationRotation, from which the transform is written.
 * Once mode scales its steps by the rider's run speed; loop and ping-pong movement use the
 * definition's speed alone.
 */
#include "core/GameData.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "run/TRObstacle.h"

#include <cmath>

namespace {

using Wrap = TRObstacleDefinition::WrapMode;

} // namespace

// A wrap-mode error ends this obstacle's step only; it is logged once, not every frame.
void TRObstacle::ReportWrapModeError() {
    // The flag is shared with the missing mesh error in OnUpdate and cleared by Construct, so one
    // use of an obstacle logs at most one of them.
    if (!m_ReportedError) {
        m_ReportedError = true;
        engine::Log::Error("Wrap mode not set correctly for obstacle ({})", ObjectMesh->name());
    }
}

void TRObstacle::OnUpdate() {
    if (!ObjectMesh) {
        if (!m_ReportedError) {
            m_ReportedError = true;
            engine::Log::Error("Obstacle was created without any mesh data!");
        }
        return;
    }
    engine::Transform* model = m_CachedTransform.Get();
    if (!model || !ObstacleDefinition) {
        return;
    }
    // Distance counts along z only. This switches the model on and never off: it stays shown after
    // the rider has passed.
    if (std::abs(GameData::PlayerPosition.z - model->Position().z) < VisibleDistance) {
        model->object().SetActive(true);
    }
    if (!StepMovement(std::abs(GameData::PlayerPosition.z - model->Position().z))) {
        return;
    }
    // Measured anew, since the movement step may just have shifted the model along z.
    if (ObstacleDefinition->RotationActivationDistance >
            std::abs(GameData::PlayerPosition.z - model->Position().z) &&
        canMove) {
        StepRotation();
    }
}

// False when the step ended at an error.
bool TRObstacle::StepMovement(float distance) {
    const TRObstacleDefinition& definition = *ObstacleDefinition;
    // Standing still is no error, so rotation still gets its turn. The comparison is strict, so an
    // activation distance of 0 never moves, and a single node is just a place to stand.
    if (!(definition.MovementActivationDistance > distance && canMove &&
          definition.PositionNodes.size() >= 2)) {
        return true;
    }
    // Clamp has the same value as Once and takes that case; Default and ClampForever end in the
    // error.
    switch (definition.NodeWrapMode) {
    case Wrap::Once:
        UpdateOnce();
        break;
    case Wrap::Loop:
        UpdateLoop();
        break;
    case Wrap::PingPong:
        UpdatePingPong();
        break;
    default:
        ReportWrapModeError();
        return false;
    }
    m_CachedTransform->SetPosition(m_CellPosition + m_AnimationPosition);
    return true;
}

void TRObstacle::StepRotation() {
    if (ObstacleDefinition->RotationNodes.size() >= 2) {
        if (ObstacleDefinition->NodeWrapMode != Wrap::Once) {
            ReportWrapModeError();
            return;
        }
        UpdateRotationOnce();
    }
    m_CachedTransform->SetRotation(engine::Euler(m_AnimationRotation));
}

// Moves `current` a step towards `target`; lands exactly on it when the step would pass it.
bool TRObstacle::MoveTowards(const engine::Vec3& target, float step, engine::Vec3& current) const {
    const engine::Vec3 delta = target - current;
    const float remaining = glm::dot(delta, delta);
    const float length = std::sqrt(remaining);
    // Also keeps the division below from running on a zero length.
    if (length <= ArrivedDistance) {
        current = target;
        return true;
    }
    const engine::Vec3 move = delta / length * step;
    // Squared lengths are compared. From 0 to 10 with step 4 the value goes to 4, then 8, then 16
    // >= 4 lands it on 10; the unused part of the step is not carried to the next node.
    if (glm::dot(move, move) >= remaining) {
        current = target;
        return true;
    }
    current += move;
    return false;
}

void TRObstacle::UpdateOnce() {
    const auto count = static_cast<int32_t>(ObstacleDefinition->PositionNodes.size());
    // A counter equal to the node count means the path is finished, and the obstacle rests at its
    // last node.
    if (m_CurrentMovementNode >= count) {
        return;
    }
    const float step =
        ObstacleDefinition->MovementSpeed * engine::Time::DeltaTime() * GameData::PlayerRunSpeed;
    if (MoveTowards(PositionForNode(m_CurrentMovementNode), step, m_AnimationPosition)) {
        ++m_CurrentMovementNode;
    }
}

void TRObstacle::TravelWithRotation(bool pingPong) {
    const TRObstacleDefinition& definition = *ObstacleDefinition;
    const auto count = static_cast<int32_t>(definition.PositionNodes.size());
    const auto rotations = static_cast<int32_t>(definition.RotationNodes.size());
    const int32_t node = m_CurrentMovementNode;
    const float step = definition.MovementSpeed * engine::Time::DeltaTime();
    if (MoveTowards(PositionForNode(node), step, m_AnimationPosition)) {
        // Rotation nodes pair with position nodes by index; a position node without a partner
        // leaves the rotation as it is.
        if (node < rotations) {
            m_AnimationRotation = RotationForNode(node);
        }
        if (pingPong) {
            AdvancePingPongNode(count);
        } else {
            AdvanceLoopNode(count);
        }
    } else if (node < rotations) {
        // Closes a share of the remaining angle each frame, so the turn slows as it nears the
        // node. With speed 2 and a frame of 0.05 s, a gap of 90 degrees shrinks by 9, then by 8.1.
        // The clamp stops a long frame from overshooting.
        const float t = engine::Clamp01(engine::Time::DeltaTime() * definition.RotationSpeed);
        m_AnimationRotation =
            m_AnimationRotation + (RotationForNode(node) - m_AnimationRotation) * t;
    }
}

// After the last node the target is node 0, so the obstacle travels back instead of jumping.
// StepMovement lets in no path under two nodes, so count is not zero.
void TRObstacle::AdvanceLoopNode(int32_t count) {
    m_CurrentMovementNode = (m_CurrentMovementNode + 1) % count;
}

// At either end the index steps back by two and the direction flips. With three nodes the targets
// run 1, 2, 1, 0, 1, 2.
void TRObstacle::AdvancePingPongNode(int32_t count) {
    m_CurrentMovementNode += m_PingPong ? -1 : 1;
    if (m_CurrentMovementNode >= count) {
        m_CurrentMovementNode -= 2;
        m_PingPong = !m_PingPong;
    } else if (m_CurrentMovementNode < 0) {
        m_CurrentMovementNode += 2;
        m_PingPong = !m_PingPong;
    }
}

void TRObstacle::UpdateLoop() {
    TravelWithRotation(false);
}

void TRObstacle::UpdatePingPong() {
    TravelWithRotation(true);
}

// Has its own node counter, so turning can finish before or after moving. The three angles move as
// one point, sharing the step between the axes.
void TRObstacle::UpdateRotationOnce() {
    const auto count = static_cast<int32_t>(ObstacleDefinition->RotationNodes.size());
    if (m_CurrentRotationNode >= count) {
        return;
    }
    const float step =
        ObstacleDefinition->RotationSpeed * engine::Time::DeltaTime() * GameData::PlayerRunSpeed;
    if (MoveTowards(RotationForNode(m_CurrentRotationNode), step, m_AnimationRotation)) {
        ++m_CurrentRotationNode;
    }
}
