#include "tools/drive/Autopilot.h"

#include "core/GameData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiControls.h"
#include "player/GamePlayer.h"
#include "player/PlayerMovement.h"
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
// How far a dodge across two lanes may take: two changes and the wait between them, with room.
constexpr float kHeadingReach = 20.0f;
constexpr uint32_t kRoad = 1u << 14;
constexpr float kRoadProbeHeight = 0.5f;

// What the rider's forward probes meet: everything but the road, ramps, rail tops, breakables and
// menu models.
constexpr uint32_t kObstacles = static_cast<uint32_t>(-418305);
constexpr int kDuckLayer = 15;
constexpr uint32_t kDuckBit = 1u << kDuckLayer;
constexpr int kGuideLayer = 19;
constexpr float kSlideSeconds = 0.61f;
// Below this over the road, a falling rider sees ahead what it will meet on landing.
constexpr float kLandingHeight = 0.4f;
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
    bool falling = false; // in the air and coming down
    bool landing = false; // falling, and nearly on the road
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

float HeightAboveRoad(const Vec3& feet) {
    engine::RaycastHit hit;
    const Vec3 from = feet + Vec3(0, kRoadProbeHeight, 0);
    return engine::Physics::Raycast(from, Vec3(0, -1, 0), kGroundSearch, kRoad, hit)
               ? hit.distance - kRoadProbeHeight
               : kGroundSearch;
}

// Whether the duck box over a point ends within this far ahead of it: looked for from there,
// backwards, since a ray that starts inside a box does not meet it.
bool Ends(const Vec3& from, float within) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(from + Vec3(0, 0, within), -engine::axis::kForward, within,
                                    kDuckBit, hit);
}

} // namespace

// What the probes meet down one lane.
struct LaneSight {
    float feet = kLookAhead;
    float chest = kLookAhead;
    float head = kLookAhead;
    int feetLayer = 0;
    int chestLayer = 0;
    float gap = kLookAhead;
    bool under = false; // a duck box overhead goes on for a while yet
    // Past duck boxes, which hide what stands behind them.
    float pastFeet = kLookAhead;
    float pastChest = kLookAhead;
};

namespace {

LaneSight See(float laneX, const RiderView& rider) {
    const Vec3 feet(laneX, rider.feet.y, rider.feet.z);
    LaneSight sight;
    engine::RaycastHit hit;
    sight.feet = Probe(feet + Vec3(0, kFeet, 0), kObstacles, hit);
    sight.feetLayer = LayerOf(hit);
    sight.chest = Probe(feet + Vec3(0, kChest, 0), kObstacles, hit);
    sight.chestLayer = LayerOf(hit);
    sight.head = Probe(feet + Vec3(0, kHead, 0), kObstacles, hit);
    sight.gap = GapAhead(feet);
    // A ray that starts inside a box does not meet it: look from behind for a duck box overhead,
    // and on ahead for its end. A short chock ends under the slide already made, and the next
    // gesture is better kept for what follows it.
    const float behind = Probe(feet + Vec3(0, kChest, -kUnderReach), kObstacles, hit);
    sight.under = behind < kUnderReach && LayerOf(hit) == kDuckLayer &&
                  !Ends(feet + Vec3(0, kChest, 0), rider.speed / Autopilot::kGesturesPerSecond);
    sight.pastFeet = Probe(feet + Vec3(0, kFeet, 0), kObstacles & ~kDuckBit, hit);
    sight.pastChest = Probe(feet + Vec3(0, kChest, 0), kObstacles & ~kDuckBit, hit);
    return sight;
}

} // namespace

Autopilot::LaneView Autopilot::Look(float laneX, const RiderView& rider) const {
    const LaneSight sight = See(laneX, rider);
    LaneView view = Needs(sight);
    Close(sight, rider.speed, view);
    return view;
}

// Whatever comes first decides: a duck box far ahead must not hide a fence at the feet.
Autopilot::LaneView Autopilot::Needs(const LaneSight& sight) {
    LaneView view;
    view.clear = kLookAhead;
    const auto consider = [&view](Need need, float distance) {
        if (distance < kLookAhead && (view.need == Need::Nothing || distance < view.distance)) {
            view.need = need;
            view.distance = distance;
        }
    };
    // Something that stands at the feet and at the chest blocks the lane, unless it is a duck
    // obstacle, whose box reaches the ground although the model does not. A low thing before it
    // hides a block's foot from the feet probe, but not its body; a spring throws the rider over.
    const bool duck = sight.chest < kLookAhead && sight.chestLayer == kDuckLayer;
    const bool fin = sight.chestLayer == kGuideLayer;
    const bool sprung = sight.feetLayer == kSpringLayer && sight.feet < sight.chest;
    const bool tall =
        sight.chest < kLookAhead && !duck && !fin && !sprung && sight.feet < sight.chest + 1.0f;
    if (tall) {
        view.clear = sight.chest;
        consider(Need::Dodge, sight.chest);
    }
    if (duck) {
        consider(Need::Duck, sight.chest);
    }
    if (sight.head < sight.feet) {
        consider(Need::Duck, sight.head); // something hanging over the lane
    }
    const bool jumpable = sight.feetLayer != kSpringLayer && sight.feetLayer != kDuckLayer;
    if (jumpable && !(tall && sight.feet > sight.chest - 1.0f)) {
        consider(Need::Jump, sight.feet); // a low fence, a rail's fin
    }
    consider(Need::Jump, sight.gap);
    view.rail =
        view.need == Need::Jump && view.distance == sight.feet && sight.feetLayer == kGuideLayer;
    if (sight.under) {
        view.need = Need::Duck; // a long pipe outlasts a slide: slide again before standing up
        view.distance = 0;
    }
    return view;
}

// Where the lane closes although nothing stands right across it yet.
void Autopilot::Close(const LaneSight& sight, float speed, LaneView& view) {
    // A rail's fin at the chest but not at the feet: the rail is up in the air across the lane.
    const bool railFoot = sight.feetLayer == kGuideLayer && sight.feet < sight.chest + 1.0f;
    if (sight.chestLayer == kGuideLayer && sight.chest < kLookAhead && !railFoot) {
        view.clear = std::min(view.clear, sight.chest);
    }
    // A block or a fence so soon after a slide that there is no time to leave the lane, or to
    // jump clear of the box, between them: the lane is closed from the slide.
    const bool blockPast =
        sight.pastChest < kLookAhead && std::abs(sight.pastChest - sight.pastFeet) < 1.0f;
    const float firstPast = blockPast ? std::min(sight.pastChest, sight.pastFeet) : sight.pastFeet;
    const float busy = speed * (kSlideSeconds + 1.0f / kGesturesPerSecond) + kLaneChange;
    if (view.need == Need::Duck && firstPast < kLookAhead && firstPast < view.distance + busy) {
        view.clear = std::min(view.clear, view.distance);
    }
}

// How far the rider could ride in a lane it changes into: up to what blocks it, or up to what
// asks for a jump or a duck too soon after the change to be made.
float Autopilot::Room(const LaneView& lane, float speed) {
    // A slide can wait for the next gesture; a jump must also clear what it meets, a rail's end
    // included, so it wants the lane a little longer.
    const float gap = speed / kGesturesPerSecond + kMargin;
    const float action = lane.need == Need::Duck ? gap : gap + kLaneChange + speed * kJumpLead;
    if (lane.need != Need::Nothing && lane.need != Need::Dodge && lane.distance < action) {
        return std::min(lane.distance, lane.clear);
    }
    return lane.clear;
}

RideGesture Autopilot::Choose(const RiderView& rider) const {
    std::array<LaneView, kLanes> lanes;
    for (int i = 0; i < kLanes; ++i) {
        lanes[static_cast<size_t>(i)] = Look(static_cast<float>(i - 1) * kLaneWidth, rider);
    }
    // Lanes are -1, 0 and 1 from the left; the views are kept from 0.
    const auto view = [&](int lane) -> const LaneView& {
        return lanes[static_cast<size_t>(lane) + 1];
    };
    const auto room = [&](int lane) { return Room(view(lane), rider.speed); };
    const LaneView& here = view(rider.lane);
    // Half way across the road to a lane chosen before: go on while that lane is still open.
    const bool fresh = rider.feet.z >= headingFrom_ && rider.feet.z - headingFrom_ < kHeadingReach;
    if (fresh && heading_ != rider.lane && room(heading_) >= kLaneChange + kMargin) {
        return heading_ > rider.lane ? RideGesture::Right : RideGesture::Left;
    }
    heading_ = rider.lane;
    if (here.clear < rider.speed * kDodgeLead + kLaneChange) {
        // Towards the side with the most room, through a neighbour that lets the rider pass.
        float best = here.clear;
        int towards = rider.lane;
        for (int step : {-1, 1}) {
            const int next = rider.lane + step;
            if (next < -1 || next > 1) {
                continue;
            }
            const int far = next + step;
            const bool through = far >= -1 && far <= 1 && room(next) >= kPassRoom;
            if (room(next) > best) {
                best = room(next);
                towards = next;
            }
            if (through && room(far) > best) {
                best = room(far);
                towards = far;
            }
        }
        if (towards != rider.lane) {
            heading_ = towards;
            headingFrom_ = rider.feet.z;
            return towards > rider.lane ? RideGesture::Right : RideGesture::Left;
        }
    }
    // On the way down a swipe up waits for the landing: what comes right after it, a second
    // fence or the foot of a rail, is jumped at once. Higher up, only a rail's foot is surely
    // beyond the landing.
    const bool landsFirst = rider.landing || (rider.falling && here.rail);
    if (here.need == Need::Jump && (rider.grounded || landsFirst) &&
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
    rider.falling = !rider.grounded && player->playerMovement &&
                    player->playerMovement->m_PlayerJumpVelocity < 0;
    rider.landing = rider.falling && HeightAboveRoad(rider.feet) < kLandingHeight;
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
