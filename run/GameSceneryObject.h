#pragma once
// A scenery piece that slides through its cell with the rider's progress while the rider is in
// that cell, and may turn about its own x axis.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "run/stCell.h"

#include <memory>
#include <string>

class GameSceneryObject : public engine::Copyable<GameSceneryObject> {
public:
    stCell::Link CurrentCell; // set by whoever places the piece
    bool IsMoving = false;
    bool IsOnCrossroad = false;
    float Rotation = 0; // degrees a second about the local x axis
    float OffsetMultiplier = 1;
    engine::Vec3 PositionOffset{0};
    engine::Vec3 m_Position{0};
    std::string AnimationToPlayOnActivate;
    std::string AnimationToPlayOnStart;
    engine::Ref<engine::Transform> m_Transform;

    void UpdatePositionForTime(float time);

protected:
    void Start() override;
    void Update() override;
};
