#include "tools/drive/Autopilot.h"

#include "core/GameData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiControls.h"
#include "player/GamePlayer.h"
#include "player/PlayerState.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace curbstorm {

namespace {

using engine::Vec3;

constexpr float kLaneWidth = 1.5f;
constexpr int kLanes = 3;
constexpr float kCellLength = 39.99f;
constexpr float kLookAhead = 45.0f;
constexpr float kSwipePixels = 120.0f;
// Heights above the feet at which the rider meets things: its probes at the feet, its body when
// upright and what a slide passes under.
constexpr float kFeet = 0.1f;
constexpr float kChest = 0.9f;
constexpr float kHead = 1.45f;
// Seconds ahead at which to act: a jump clears 13 units at the slowest speed, a slide lasts 0.61 s
// and a lane change takes 4 units.
constexpr float kJumpLead = 0.22f;
constexpr float kDuckLead = 0.2f;
constexpr float kDodgeLead = 0.55f;
constexpr float kGapProbeStep = 1.0f;
constexpr float kGroundDrop = 0.3f;
constexpr float kUnderReach = 6.0f;
constexpr float kGroundSearch = 12.0f;
// A lane change takes 4 units; what needs a jump or a duck must come later than the change, the
// next gesture and the jump's lead.
constexpr float kLaneChange = 4.0f;
constexpr float kMargin = 2.0f;
constexpr float kPassRoom = 10.0f;
constexpr uint32_t kRoad = 1u << 14;
constexpr float kRoadProbeHeight = 0.5f;

// What the rider's forward probes meet: everything but the road, ramps, rail tops, breakables and
// menu models.
constexpr uint32_t kObstacles = static_cast<uint32_t>(-418305);
constexpr int kDuckLayer = 15;
constexpr int kSpringLayer = 16;
// A hill falls 10 over a cell; a drop steeper than this ahead is a gap.
constexpr float kHillSlope = 0.3f;

// The tutorial's prompts, as a player reads them on the screen, and what each asks for.
struct Prompt {
    const char* text;
    RideGesture gesture;
};
constexpr std::array<Prompt, 6> kPrompts{{{"Swipe Left!", RideGesture::Left},
                                          {"Swipe Right!", RideGesture::Right},
                                          {"Swipe Up To Jump!", RideGesture::Up},
                                          {"Swipe Up To Grind!", RideGesture::Up},
                                          {"Swipe Down To Slide!", RideGesture::Down},
                                          {"Double Tap For A Helmet!", RideGesture::DoubleTap}}};

// Asked every frame, so it reads the screen without allocating.
RideGesture AskedFor() {
    for (const Prompt& prompt : kPrompts) {
        if (engine::UiControls::ShowsText(prompt.text)) {
            return prompt.gesture;
        }
    }
    return RideGesture::None;
}

} // namespace

struct RiderView {
    Vec3 feet{0};
    int lane = 0;
    float speed = 0; // units a second
    bool grounded = true;
};

namespace {

bool Steerable(PlayerState state) {
    return state == PlayerState::Running || state == PlayerState::Grinding ||
           state == PlayerState::OnHill || state == PlayerState::Halfpipe;
}

float Probe(const Vec3& from, uint32_t mask, engine::RaycastHit& hit) {
    return engine::Physics::Raycast(from, engine::axis::kForward, kLookAhead, mask, hit)
               ? hit.distance
               : kLookAhead;
}

int LayerOf(const engine::RaycastHit& hit) {
    return hit.transform ? hit.transform->object().Layer() : 0;
}

// The first place along the lane where the road itself gives way (water or a hole), or the
// look-ahead. Only the road counts: the end of a rail or a roof is a drop, not a gap.
float GapAhead(const Vec3& feet) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(feet + Vec3(0, 0.55f, 0), Vec3(0, -1, 0), kGroundSearch, kRoad,
                                  hit)) {
        return kLookAhead; // over a gap already: nothing to be done about it now
    }
    const float road = feet.y + 0.55f - hit.distance;
    for (float d = kGapProbeStep; d < kLookAhead; d += kGapProbeStep) {
        const Vec3 from(feet.x, road + kRoadProbeHeight, feet.z + d);
        const float reach = kRoadProbeHeight + kGroundDrop + d * kHillSlope;
        if (!engine::Physics::Raycast(from, Vec3(0, -1, 0), reach, kRoad, hit) ||
            (hit.transform && hit.transform->object().CompareTag("Water"))) {
            return d;
        }
    }
    return kLookAhead;
}

} // namespace

Autopilot::LaneView Autopilot::Look(float laneX, const RiderView& rider) const {
    const Vec3 feet(laneX, rider.feet.y, rider.feet.z);
    engine::RaycastHit low;
    engine::RaycastHit mid;
    engine::RaycastHit high;
    const float atFeet = Probe(feet + Vec3(0, kFeet, 0), kObstacles, low);
    const float atChest = Probe(feet + Vec3(0, kChest, 0), kObstacles, mid);
    const float atHead = Probe(feet + Vec3(0, kHead, 0), kObstacles, high);
    const float gap = GapAhead(feet);
    // A ray that starts inside a box does not meet it: look from behind for a duck box overhead.
    engine::RaycastHit over;
    const float behind = Probe(feet + Vec3(0, kChest, -kUnderReach), kObstacles, over);
    const bool under = behind < kUnderReach && LayerOf(over) == kDuckLayer;
    LaneView view;
    // Something that stands at the feet and at the chest blocks the lane, unless it is a duck
    // obstacle, whose box reaches the ground although the model does not.
    const bool duck = atChest < kLookAhead && LayerOf(mid) == kDuckLayer;
    const bool tall = atChest < kLookAhead && !duck && std::abs(atChest - atFeet) < 1.0f;
    view.clear = tall ? atChest : kLookAhead;
    if (tall) {
        view.need = Need::Dodge;
        view.distance = atChest;
    } else if (duck || (atHead < atFeet && atHead < kLookAhead)) {
        view.need = Need::Duck;
        view.distance = duck ? atChest : atHead;
    } else if (atFeet < kLookAhead && LayerOf(low) != kSpringLayer) {
        view.need = Need::Jump; // a low fence, a rail's fin
        view.distance = atFeet;
    }
    if (under) {
        view.need = Need::Duck; // a long pipe outlasts a slide: slide again before standing up
        view.distance = 0;
    }
    if (gap < kLookAhead && (view.need == Need::Nothing || gap < view.distance)) {
        view.need = Need::Jump;
        view.distance = gap;
    }
    return view;
}

// How far the rider could ride in a lane it changes into: up to what blocks it, or up to what
// asks for a jump or a duck too soon after the change to be made.
float Autopilot::Room(const LaneView& lane, float speed) {
    const float action = kLaneChange + speed * (1.0f / kGesturesPerSecond + kJumpLead) + kMargin;
    if (lane.need == Need::Dodge || (lane.need != Need::Nothing && lane.distance < action)) {
        return lane.distance;
    }
    return kLookAhead;
}

RideGesture Autopilot::Choose(const RiderView& rider) const {
    std::array<LaneView, kLanes> lanes;
    for (int i = 0; i < kLanes; ++i) {
        lanes[static_cast<size_t>(i)] = Look(static_cast<float>(i - 1) * kLaneWidth, rider);
    }
    const LaneView& here = lanes[static_cast<size_t>(rider.lane + 1)];
    if (here.need == Need::Dodge && here.distance < rider.speed * kDodgeLead + 4.0f) {
        // Towards the side with the most room, through a neighbour that lets the rider pass.
        const auto room = [&](int lane) {
            return Room(lanes[static_cast<size_t>(lane + 1)], rider.speed);
        };
        float best = here.distance;
        int towards = 0;
        for (int step : {-1, 1}) {
            const int next = rider.lane + step;
            if (next < -1 || next > 1) {
                continue;
            }
            const int far = next + step;
            const bool through = far >= -1 && far <= 1 && room(next) >= kPassRoom;
            const float gain = std::max(room(next), through ? room(far) : 0.0f);
            if (gain > best) {
                best = gain;
                towards = step;
            }
        }
        if (towards != 0) {
            return towards > 0 ? RideGesture::Right : RideGesture::Left;
        }
    }
    // Not in the air: a swipe up while falling would jump again on landing.
    if (here.need == Need::Jump && rider.grounded &&
        here.distance < rider.speed * kJumpLead + 1.0f) {
        return RideGesture::Up;
    }
    if (here.need == Need::Duck && here.distance < rider.speed * kDuckLead + 1.0f) {
        return RideGesture::Down;
    }
    return RideGesture::None;
}

void Autopilot::Queue(GestureScript& gestures, RideGesture gesture) {
    const engine::Vec2 centre(static_cast<float>(engine::Screen::Width()) * 0.5f,
                              static_cast<float>(engine::Screen::Height()) * 0.5f);
    switch (gesture) {
    case RideGesture::Left:
        gestures.Swipe(centre, {-kSwipePixels, 0});
        break;
    case RideGesture::Right:
        gestures.Swipe(centre, {kSwipePixels, 0});
        break;
    case RideGesture::Up:
        gestures.Swipe(centre, {0, kSwipePixels}); // screen y grows upward
        break;
    case RideGesture::Down:
        gestures.Swipe(centre, {0, -kSwipePixels});
        break;
    case RideGesture::DoubleTap:
        gestures.DoubleTap(centre);
        break;
    case RideGesture::None:
        break;
    }
}

RideGesture Autopilot::Suggest() const {
    const GamePlayer* player = GamePlayer::gamePlayer.Get();
    if (!player || GameData::GameState != GameState::Playing ||
        !Steerable(player->currentPlayerState) || !player->playerTransform) {
        return RideGesture::None;
    }
    RiderView rider;
    rider.feet = player->playerTransform->Position();
    rider.lane = std::clamp(static_cast<int>(std::lround(rider.feet.x / kLaneWidth)), -1, 1);
    rider.speed = GameData::PlayerRunSpeed * kCellLength;
    rider.grounded = player->IsOnGround();
    const RideGesture asked = AskedFor();
    return asked != RideGesture::None ? asked : Choose(rider);
}

void Autopilot::Step(GestureScript& gestures, float deltaTime) {
    sinceGesture_ += deltaTime;
    if (!enabled_ || gestures.Busy() || sinceGesture_ < 1.0f / kGesturesPerSecond) {
        return;
    }
    const RideGesture gesture = Suggest();
    if (gesture != RideGesture::None) {
        Queue(gestures, gesture);
        sinceGesture_ = 0;
    }
}

} // namespace curbstorm
