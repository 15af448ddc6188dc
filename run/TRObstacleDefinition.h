#pragma once
// One obstacle of a tile as the tiles file gives it: its kind, the path of position and rotation
// nodes it follows (relative to a north-facing cell), how fast and from how near the rider, the
// coins it carries and the death clip and sounds it asks for. Shared by every cell built from its
// tile.
#include "engine/math/Math.h"
#include "run/TRObstacleType.h"

#include <cstdint>
#include <string_view>
#include <vector>

class TRObstacleDefinition {
public:
    enum class AnimationType : int32_t {
        HIT_LARGE = 0,
        HIT_MOVING = 1,
        HIT_DUCK = 2,
        HIT_JUMP = 3,
        DEFAULT = 4,
        HIT_BANANA = 5,
        SWIM = 6,
    };
    enum class HitSound : int32_t {
        DEFAULT = 0,
        HIT_BUS = 1,
        HIT_WOOD = 2,
        HIT_SIGN = 3,
    };
    enum class IdleSound : int32_t {
        DEFAULT = 0,
        BUS_STATIONARY = 1,
        BUS_MOVING = 2,
    };
    // How node movement repeats, numbered as the animation wrap modes of the level format.
    enum class WrapMode : int32_t {
        Default = 0,
        Once = 1,
        Clamp = 1,
        Loop = 2,
        PingPong = 4,
        ClampForever = 8,
    };

    TRObstacleType Type = TRObstacleType::BUS;
    std::vector<engine::Vec3> PositionNodes;
    std::vector<engine::Vec3> RotationNodes; // Euler degrees
    WrapMode NodeWrapMode = WrapMode::Once;
    float MovementSpeed = 0;
    float RotationSpeed = 1;
    float MovementActivationDistance = 0;
    float RotationActivationDistance = 0;
    std::vector<engine::Vec3> CoinLocations; // relative to the obstacle
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
};

std::string_view ToString(TRObstacleDefinition::AnimationType value);
std::string_view ToString(TRObstacleDefinition::HitSound value);
std::string_view ToString(TRObstacleDefinition::IdleSound value);
std::string_view ToString(TRObstacleDefinition::WrapMode value);
bool TryParse(std::string_view name, TRObstacleDefinition::AnimationType& value);
bool TryParse(std::string_view name, TRObstacleDefinition::HitSound& value);
bool TryParse(std::string_view name, TRObstacleDefinition::IdleSound& value);
// "Default", "Once", "Clamp", "Loop", "PingPong" or "ClampForever".
bool TryParse(std::string_view name, TRObstacleDefinition::WrapMode& value);
