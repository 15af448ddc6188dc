/*
 * Turns the names used in level data into enum values, and "x,y,z" text into a vector, by handing
 * them to LevelDataForms. The second argument of F::Name is a label for the kind of name, the same
 * one that the tile reader passes when it calls F::Name itself. Of these functions the tile reader
 * calls GetWrapModeFromName, so a change there also changes how obstacles load.
 */
#include "run/LevelDataForms.h"
#include "run/QLTileLoader.h"

using F = LevelDataForms;

enCellType QLTileLoader::GetTileTypeFromName(std::string_view name) {
    return F::Name<enCellType>(name, "enCellType");
}

CoinCurveGenerator::JumpType QLTileLoader::GetJumpTypeFromName(std::string_view name) {
    return F::Name<CoinCurveGenerator::JumpType>(name, "JumpType");
}

PowerUpType QLTileLoader::GetPowerupTypeFromName(std::string_view name) {
    return F::Name<PowerUpType>(name, "PowerUpType");
}

TRObstacleType QLTileLoader::GetObstacleTypeFromName(std::string_view name) {
    return F::Name<TRObstacleType>(name, "TRObstacleType");
}

TRObstacleDefinition::AnimationType
QLTileLoader::GetObstacleAnimationTypeFromName(std::string_view name) {
    return F::Name<TRObstacleDefinition::AnimationType>(name, "AnimationType");
}

TRObstacleDefinition::HitSound QLTileLoader::GetObstacleHitSoundFromName(std::string_view name) {
    return F::Name<TRObstacleDefinition::HitSound>(name, "HitSound");
}

TRObstacleDefinition::IdleSound QLTileLoader::GetObstacleIdleSoundFromName(std::string_view name) {
    return F::Name<TRObstacleDefinition::IdleSound>(name, "IdleSound");
}

TRObstacleDefinition::WrapMode QLTileLoader::GetWrapModeFromName(std::string_view name) {
    // Empty text is settled before F::Name, which would otherwise be asked to match it against the
    // names.
    if (name.empty()) {
        return TRObstacleDefinition::WrapMode::Once;
    }
    return F::Name<TRObstacleDefinition::WrapMode>(name, "wrap mode");
}

engine::Vec3 QLTileLoader::GetVectorFromString(std::string_view text) {
    return F::Vector(text);
}
