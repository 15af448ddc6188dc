// Where the rider stands: along the cell's path, turned to its direction, with the camera's lean
// and the shadow on the ground below.
#include "core/GameData.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "player/BoostHelicopter.h"
#include "player/GameCamera.h"
#include "player/GamePlayer.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "run/csSmoothFollow.h"
#include "run/stCell.h"

#include <algorithm>

namespace {

using engine::Vec3;

constexpr float kLeanShare = 0.9f;
constexpr float kLeanEasing = 8;
constexpr float kShadowLift = 0.01f;
constexpr float kShadowReach = 100;
constexpr Vec3 kDown{0, -1, 0};

} // namespace

// One frame of placement, in a fixed order: path position, movement, rider, camera, then lean,
// side probes and shadow, which rely on the rider already standing in its new place.
void GamePlayer::UpdatePosition(float dTime) {
    // The yaw is worked out only when the direction has changed; in between, yRotation keeps its
    // value.
    if (playerDirection != newDirection) {
        yRotation = YawOf(playerDirection, yRotation);
        newDirection = playerDirection;
    }
    PlacePathPosition();
    engine::Quat rotation = engine::Euler(playerMovement->xRot, yRotation, 0);
    // Drops the cell's own height, so the movement step starts from zero each frame instead of
    // adding to the last one.
    position.y = 0;
    playerMovement->UpdatePlayerMovement(dTime, *this, *playerAnim,
                                         playerAnim->CharacterAnimation());
    if (playerTransform) {
        playerTransform->SetPositionAndRotation(position, rotation);
    }
    // Cleared after the rider has been placed, so only the camera gets it. The camera's sideways
    // shift comes from UpdateLeanCamera instead.
    position.x = 0;
    gameCamera->UpdatePosition(position, rotation, IsOnGround(), playerMovement->m_PlayerSlide,
                               dTime, currentPlayerState, cameraSmoothFollow.Get(), inPipe);
    UpdateLeanCamera(dTime);
    // The roll of the glider or the bike is put on the rider after the camera got the plain
    // rotation, so the camera isn't handed the roll.
    if (playerTransform && currentPlayerState == PlayerState::Flying) {
        playerTransform->SetRotation(
            engine::Euler(playerMovement->xRot, yRotation, playerMovement->gliderRot));
    } else if (playerTransform && currentPlayerState == PlayerState::Halfpipe) {
        playerTransform->SetRotation(
            engine::Euler(playerMovement->xRot, yRotation, playerMovement->bikeRot));
    }
    if (GameData::IsSuperBoosting && boostHelicopter && playerTransform) {
        boostHelicopter->OnUpdate(playerTransform->Position(), dTime, currentPlayerState,
                                  *playerAnim);
    }
}

void GamePlayer::PlacePathPosition() {
    const stCell* cell = CurrentCell();
    position = cell ? cell->CellPosition : Vec3(0);
    // Progress through the cell turned into an offset from the cell's position: at 0 the rider is
    // kHalfCell behind it, and each further 0.25 adds a quarter of the cell's length.
    const float d = GameData::PlayerTimer * kCellLength - kHalfCell;
    switch (playerDirection) {
    case enCellDir::North:
        position.z += d;
        break;
    case enCellDir::East:
        position.x += d;
        break;
    case enCellDir::West:
        position.x -= d;
        break;
    case enCellDir::South:
        position.z -= d;
        break;
    default:
        break;
    }
    // Keeps the rider from being placed behind the start, whichever way the cell runs.
    position.z = std::max(position.z, kStartZ);
}

void GamePlayer::UpdateLeanCamera(float dTime) {
    // Closes part of the gap each frame: 0.16 of it at 0.02 seconds. The clamp takes over from
    // 0.125 seconds on, so a slow frame lands on the goal instead of shooting past it.
    lerpCameraX +=
        (playerMovement->m_tilt * kLeanShare - lerpCameraX) * engine::Clamp01(dTime * kLeanEasing);
    // The share is applied a second time here, so the settled shift is 0.81 of the tilt: a tilt of
    // 2 eases to 1.8 and moves the camera by 1.62.
    if (engine::Transform* camera = gameCamera->Target()) {
        camera->Translate(engine::axis::kRight * (lerpCameraX * kLeanShare), engine::Space::Self);
    }
    // The probes need the rider's new position. SideProbe clears checkSides once it has taken a
    // lane change back.
    if (checkSides && playerTransform) {
        if (movingLeft) {
            CheckLeft(playerTransform->Position());
        } else {
            CheckRight(playerTransform->Position());
        }
    }
    PlaceShadow();
}

void GamePlayer::PlaceShadow() {
    engine::Transform* shadow = playerShadowTransform.Get();
    if (!shadow || !playerTransform) {
        return;
    }
    const Vec3 rider = playerTransform->Position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(rider + Vec3(0, rayHeight, 0), kDown, kShadowReach,
                                 LayerBits(shadowCollisionMask), hit)) {
        // The ray starts rayHeight above the rider, so this is 1 plus the rider's height over the
        // ground. At a height of 2 the shadow is three times as wide and its alpha is one third.
        const float spread = hit.distance - rayHeight + 1;
        // Raised slightly so the shadow doesn't flicker against the ground it lies on.
        shadow->SetPosition(hit.point + Vec3(0, kShadowLift, 0));
        shadow->SetLocalScale(shadowScale * spread);
        if (engine::MeshRenderer* blob = shadowRenderer_.Get()) {
            blob->tint.a = 1 / std::max(spread, 1.0f); // a wider shadow is a fainter one
        }
        // Tilts the shadow to match the slope under it.
        shadow->SetRotation(engine::FromToRotation(engine::axis::kUp, hit.normal));
    } else {
        // With nothing below within reach the shadow goes to height 0 and keeps its last size,
        // tint and tilt.
        shadow->SetPosition(Vec3(rider.x, 0, rider.z));
    }
}

// Turns a vector given for a north-facing cell to the current cell's direction: (0, 0, 1) becomes
// (1, 0, 0) on an eastward cell, the same as Vec3Forward gives. No cell counts as north.
Vec3 GamePlayer::ReOrient(const Vec3& v) const {
    const stCell* cell = CurrentCell();
    switch (cell ? cell->CellDirection : enCellDir::North) {
    case enCellDir::South:
        return {-v.x, v.y, -v.z};
    case enCellDir::West:
        return {-v.z, 0, v.x};
    case enCellDir::East:
        return {v.z, 0, -v.x};
    default:
        return v;
    }
}

Vec3 GamePlayer::Vec3Forward(enCellDir direction) {
    switch (direction) {
    case enCellDir::East:
        return {1, 0, 0};
    case enCellDir::West:
        return {-1, 0, 0};
    case enCellDir::South:
        return {0, 0, -1};
    default:
        return {0, 0, 1};
    }
}

// A quarter turn from Vec3Forward, with north as the default in both. Vec3Right is derived from
// this one, so a change here moves both sides.
Vec3 GamePlayer::Vec3Left(enCellDir direction) {
    switch (direction) {
    case enCellDir::East:
        return {0, 0, 1};
    case enCellDir::West:
        return {0, 0, -1};
    case enCellDir::South:
        return {1, 0, 0};
    default:
        return {-1, 0, 0};
    }
}

Vec3 GamePlayer::Vec3Right(enCellDir direction) {
    return -Vec3Left(direction);
}
