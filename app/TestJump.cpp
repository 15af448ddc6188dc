/*
 * Moves a rider and his board through a timed hop. airTime_ carries the whole state: negative on
 * the ground, set to 0 by Jump, advanced by Update and put back to -1 on landing.
 */
#include "app/TestJump.h"

#include "engine/animation/Animation.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace curbstorm {

namespace {

// A rider's plain jump: 1.04 high, 0.83 s in the air.
constexpr float kJumpPeak = 1.04f;
constexpr float kJumpSeconds = 0.83f;
constexpr float kShadowShrink = 0.45f;
constexpr const char* kRideClip = "Ride";
constexpr const char* kJumpClip = "Jump";

engine::Animation* AnimationOf(engine::Transform& model) {
    return model.object().GetComponentInChildren<engine::Animation>();
}

} // namespace

void TestJump::RemapReferences(const engine::CloneMap& map) {
    map.Remap(board);
    map.Remap(shadow);
}

void TestJump::Start() {
    PlayOn(transform(), false);
    if (board) {
        PlayOn(*board, false);
    }
}

bool TestJump::Jump() {
    if (InAir()) {
        return false;
    }
    airTime_ = 0;
    PlayOn(transform(), true);
    if (board) {
        PlayOn(*board, true);
    }
    return true;
}

void TestJump::PlayOn(engine::Transform& model, bool jump) {
    engine::Animation* animation = AnimationOf(model);
    if (!animation) {
        return;
    }
    if (engine::AnimationState* ride = animation->State(kRideClip)) {
        ride->wrapMode = engine::WrapMode::Loop;
    }
    if (jump) {
        animation->CrossFade(kJumpClip, 0.1f);
        // The ride clip waits behind the jump clip, so the loop comes back without Update having
        // to ask for it.
        animation->PlayQueued(kRideClip);
    } else {
        animation->Play(kRideClip);
    }
}

void TestJump::Update() {
    if (!InAir()) {
        return;
    }
    airTime_ += engine::Time::DeltaTime();
    const float t = std::min(airTime_ / kJumpSeconds, 1.0f);
    // The parabola is 0 at t = 0 and t = 1 and highest at t = 0.5, where 4 * 1.04 * 0.5 * 0.5 =
    // 1.04. With t held to 1, the last frame sets the height to exactly 0.
    Place(4.0f * kJumpPeak * t * (1.0f - t));
    if (t >= 1.0f) {
        airTime_ = -1;
    }
}

void TestJump::Place(float height) {
    engine::Vec3 p = transform().LocalPosition();
    p.y = height;
    transform().SetLocalPosition(p);
    if (board) {
        board->SetLocalPosition(p);
    }
    if (shadow) {
        // Full size on the ground and 1 - 0.45 = 0.55 at the peak.
        const float scale = 1.0f - kShadowShrink * height / kJumpPeak;
        shadow->SetLocalScale(engine::Vec3(scale, 1, scale));
    }
}

} // namespace curbstorm
