/*
 * Scrolls a content transform by one offset along an axis, driven by a drag, by a glide or by
 * SetValue. A drag turns screen points into local distance and passes it through Rubber to get the
 * offset. LateUpdate measures speed while dragging and otherwise lets Glide carry that speed on or
 * spring back from past an end. MoveContent then applies the offset and raises the event, and
 * ClipContent hands the area's rectangle to the renderers below.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSpace.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kStopSpeed = 1e-3f;
constexpr float kSettled = 1e-4f;
constexpr float kRubber = 0.55f;
constexpr float kVelocitySmoothing = 10.0f; // per second

// A critically damped approach to `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when elasticity is zero.
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

} // namespace

void ScrollArea::Awake() {
    if (!content) {
        content = World::Get().Create("Content", &transform()).transform();
    }
    // The content's place at offset zero. Shifts are added to this, not to the current position,
    // so they do not build up.
    contentBase_ = content->LocalPosition();
}

float ScrollArea::visibleAreaLength() const {
    const Rect r = HitRect();
    return axis == ScrollAxis::Vertical ? r.height : r.width;
}

// Content of 3.5 in an area of 1.2 can move 2.3; content that fits gives 0.
float ScrollArea::MaxOffset() const {
    return std::max(0.0f, contentLength - visibleAreaLength());
}

float ScrollArea::Value() const {
    const float max = MaxOffset();
    return max > 0 ? offset_ / max : 0.0f;
}

void ScrollArea::SetValue(float value) {
    offset_ = raw_ = std::clamp(value, 0.0f, 1.0f) * MaxOffset();
    // Matching the last offset keeps the jump from being measured as speed.
    lastOffset_ = offset_;
    velocity_ = 0;
    MoveContent();
}

float ScrollArea::AlongAxis(Vec2 screen) const {
    const Camera* camera = ViewingCamera();
    if (!camera) {
        return 0;
    }
    const auto local = UiSpace::ScreenToLocal(*camera, transform(), screen);
    if (!local) {
        return 0;
    }
    // Content follows the finger: up reveals what is below, left what is to the right.
    return axis == ScrollAxis::Vertical ? local->y : -local->x;
}

void ScrollArea::BeginDrag(Vec2 screen) {
    dragging_ = true;
    dragStart_ = AlongAxis(screen);
    rawStart_ = raw_ = offset_;
    velocity_ = 0;
}

void ScrollArea::Drag(Vec2 screen) {
    if (!dragging_) {
        return;
    }
    // Measured from where the drag began, not from the last event, so the finger can go past an
    // end and come back along the same path.
    raw_ = rawStart_ + AlongAxis(screen) - dragStart_;
    offset_ = Rubber(raw_);
    MoveContent();
}

// Leaves velocity_ alone, as Glide carries on from it.
void ScrollArea::EndDrag() {
    dragging_ = false;
    raw_ = offset_;
}

// Within the range raw passes unchanged. With a view of 1.2, pulling 1.2 past an end shows (1 - 1
// / 1.55) * 1.2, about 0.43.
float ScrollArea::Rubber(float raw) const {
    const float max = MaxOffset();
    const float view = std::max(visibleAreaLength(), 1e-4f);
    const float over = raw < 0 ? raw : raw > max ? raw - max : 0.0f;
    if (over == 0) {
        return raw;
    }
    // Ever harder to pull, never more than a view's length.
    const float pulled = (1.0f - 1.0f / (std::abs(over) * kRubber / view + 1.0f)) * view;
    return (raw < 0 ? 0.0f : max) + std::copysign(pulled, over);
}

void ScrollArea::LateUpdate() {
    // Unscaled, so scrolling does not follow the game's time scale.
    const float dt = Time::UnscaledDeltaTime();
    if (dragging_) {
        if (dt > 0) {
            const float v = (offset_ - lastOffset_) / dt;
            // Blends towards the latest speed: a frame of 0.02 s counts for 0.2. A finger held
            // still thus lets the speed fade before release.
            velocity_ = glm::mix(velocity_, v, std::min(1.0f, dt * kVelocitySmoothing));
        }
    } else if (dt > 0) {
        Glide(dt);
    }
    lastOffset_ = offset_;
    MoveContent();
    ClipContent();
}

void ScrollArea::Glide(float dt) {
    const float max = MaxOffset();
    const float before = offset_;
    if (offset_ < 0 || offset_ > max) {
        const float end = offset_ < 0 ? 0.0f : max;
        offset_ = SmoothDamp(offset_, end, velocity_, elasticity, dt);
        // A negative product means that this step crossed the end; stopping there keeps the spring
        // from overshooting.
        if (std::abs(offset_ - end) < kSettled || (before - end) * (offset_ - end) < 0) {
            offset_ = end;
            velocity_ = 0;
        }
    } else if (inertia && std::abs(velocity_) > kStopSpeed) {
        offset_ += velocity_ * dt;
        // A power of dt makes the slowing independent of frame rate: two half-second steps keep
        // the same share as one full second.
        velocity_ *= std::pow(decelerationRate, dt);
    } else {
        velocity_ = 0;
    }
    raw_ = offset_;
}

void ScrollArea::MoveContent() {
    // shownOffset_ starts at -1, so a first call at offset 0 still places the content and raises
    // the event.
    if (!content || offset_ == shownOffset_) {
        return;
    }
    shownOffset_ = offset_;
    const Vec3 shift = axis == ScrollAxis::Vertical ? Vec3(0, offset_, 0) : Vec3(-offset_, 0, 0);
    content->SetLocalPosition(contentBase_ + shift);
    onValueChanged.Invoke(Value());
}

// Runs on each LateUpdate, so renderers added later and a moved area are picked up.
void ScrollArea::ClipContent() {
    if (!content) {
        return;
    }
    const Rect clip = UiSpace::WorldRect(transform(), HitRect());
    for (MeshRenderer* r : content->object().GetComponentsInChildren<MeshRenderer>(true)) {
        r->clipRect = clip;
    }
}

} // namespace engine
