/*
 * Moves one transform, the page, along its local x: an object at x in the row is centred when the
 * page stands at -x. Each Update reads the first touch, then advances either the coasting or the
 * snap, and last reports a change of the nearest object. A drag writes the page position directly,
 * its release starts the coasting, and the coasting hands over to the snap. autoScrollActive and
 * animateTimePlayed tell which of the two motions is running.
 */
#include "core/legacy/QLScrollPage.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kIgnoreAfterEnable = 0.2f; // seconds
constexpr float kTouchReach = 100;
constexpr float kMaxSpeed = 0.65f;  // per frame
constexpr float kRubberBand = 0.5f; // share of the excess applied past the ends

} // namespace

void QLScrollPage::OnEnable() {
    onEnableTime = engine::Time::TimeSinceStart();
}

// Runs once, from the first Update or an earlier MoveToIndex, so selectableObjects must be filled
// by then; objects added later are neither placed nor counted in the limits.
void QLScrollPage::LayOut() {
    laidOut = true;
    for (size_t i = 0; i < selectableObjects.size(); ++i) {
        engine::Vec3 p = selectableObjects[i]->LocalPosition();
        p.x = static_cast<float>(i) * objSpacing;
        selectableObjects[i]->SetLocalPosition(p);
    }
    if (selectableObjects.empty()) {
        return;
    }
    // The limits mirror the row. Three objects at the default spacing stand at 0, 2.8 and 5.6, so
    // the manual range is -5.6 to 0 and, with an overscroll of 2, the coasting range is -7.6 to 2.
    maxManualScrollPoint = -selectableObjects.front()->LocalPosition().x;
    minManualScrollPoint = -selectableObjects.back()->LocalPosition().x;
    minScrollPoint = minManualScrollPoint - maxOverScroll;
    maxScrollPoint = maxManualScrollPoint + maxOverScroll;
}

void QLScrollPage::Update() {
    if (!laidOut) {
        LayOut();
    }
    const float dt = engine::Time::DeltaTime();
    // A touch that begins during the wait after enabling never reaches BeginTouch.
    const bool listening =
        EnableScroll && engine::Time::TimeSinceStart() - onEnableTime >= kIgnoreAfterEnable;
    if (listening) {
        ReadTouch();
    }
    if (autoScrollActive) {
        StepAutoScroll(dt);
    } else if (IsAnimating()) {
        StepSnap(dt);
    }
    NotifyNearest();
}

void QLScrollPage::ReadTouch() {
    if (engine::Input::TouchCount() == 0) {
        return;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        BeginTouch(touch.position);
        break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        MoveTouch(touch.position);
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
        EndTouch(touch.position);
        break;
    }
}

void QLScrollPage::BeginTouch(engine::Vec2 screen) {
    touchActive = true;
    touchAccepted = HitsRegion(screen);
    if (!touchAccepted) {
        return;
    }
    touchHasScrolled = false;
    // Both motions stop here, since either would overwrite the dragged position later in the same
    // Update. Setting the played time to its full length makes IsAnimating false.
    autoScrollActive = false;
    animateTimePlayed = animationTime;
    touchOrigin = previousTouchPosition = FingerX(screen);
    lastTouchScreen = screen;
    touchTimeBegun = engine::Time::TimeSinceStart();
    previousLayerXPos = PageX();
    lastSwipeSpeed = 0;
}

void QLScrollPage::MoveTouch(engine::Vec2 screen) {
    if (!touchActive || !touchAccepted) {
        return;
    }
    lastTouchScreen = screen;
    const float finger = FingerX(screen);
    // Measured from where the touch began, not from the last frame, so the rubber band acts once
    // on the whole excess and does not compound. With the upper end at 0, a finger that would
    // bring the page to 1 leaves it at 0.5.
    float x = previousLayerXPos + (finger - touchOrigin);
    if (x > maxManualScrollPoint) {
        x = maxManualScrollPoint + (x - maxManualScrollPoint) * kRubberBand;
    } else if (x < minManualScrollPoint) {
        x = minManualScrollPoint + (x - minManualScrollPoint) * kRubberBand;
    }
    SetPageX(x);
    // Must be read before previousTouchPosition is overwritten. It is the travel since the
    // previous reading, so a finger that rests before lifting leaves hardly any speed and the page
    // snaps without coasting.
    lastSwipeSpeed = std::clamp(finger - previousTouchPosition, -kMaxSpeed, kMaxSpeed);
    previousTouchPosition = finger;
    const bool far = std::abs(finger - touchOrigin) >= distanceToScroll;
    const bool slow = engine::Time::TimeSinceStart() - touchTimeBegun >= timeToScroll;
    // Stays true until the next accepted touch: a drag brought back to its origin is still no tap,
    // nor is a press held for timeToScroll.
    touchHasScrolled = touchHasScrolled || far || slow;
}

void QLScrollPage::EndTouch(engine::Vec2 screen) {
    const bool accepted = touchActive && touchAccepted;
    touchActive = touchAccepted = false;
    if (!accepted) {
        return;
    }
    if (touchHasScrolled) {
        // The snap need not be started here: StepAutoScroll runs later in this same Update and
        // snaps at once when the speed is too low.
        autoScrollActive = true;
        return;
    }
    lastTouchScreen = screen;
    const int hit = SelectableAt(lastTouchScreen);
    if (hit >= 0) {
        for (const ObjectEvent& handler : objectSelected) {
            handler(selectableObjects[static_cast<size_t>(hit)], hit);
        }
    }
}

void QLScrollPage::StepAutoScroll(float dt) {
    SetPageX(PageX() + lastSwipeSpeed);
    // The speed is a distance per frame, while the braking scales with dt. At the default
    // resistance and a dt of 0.01, 0.65 falls to 0.15 and then to 0. The max keeps braking from
    // reversing the direction, which copysign puts back.
    const float slowed = std::max(0.0f, std::abs(lastSwipeSpeed) - swipeResistance * dt);
    lastSwipeSpeed = std::copysign(slowed, lastSwipeSpeed);
    const bool pastEnd = PageX() < minScrollPoint || PageX() > maxScrollPoint;
    if (std::abs(lastSwipeSpeed) <= speedBeforeSnap || pastEnd) {
        autoScrollActive = false;
        SnapTo(NearestIndex());
    }
}

void QLScrollPage::StepSnap(float dt) {
    animateTimePlayed = std::min(animateTimePlayed + dt, animationTime);
    const double share = animationTime > 0 ? animateTimePlayed / animationTime : 1.0;
    // A quarter of a sine wave, fast at first and soft at the end: at half the time the page has
    // covered about 0.71 of the way, and at the full time exactly all of it.
    const auto ease = static_cast<float>(std::sin(0.5 * engine::kPi * share));
    SetPageX(animationOriginXPosition + (targetXPosition - animationOriginXPosition) * ease);
}

// Only records start, target and a played time of zero; StepSnap does the moving in the Updates
// that follow. The -1 that NearestIndex gives without objects leaves the page where it is.
void QLScrollPage::SnapTo(int index) {
    if (index < 0) {
        return;
    }
    animationOriginXPosition = PageX();
    targetXPosition = -selectableObjects[static_cast<size_t>(index)]->LocalPosition().x;
    animateTimePlayed = 0;
}

void QLScrollPage::MoveToIndex(int index, bool animated) {
    // The call may come before the first Update, and the target is read from the laid-out
    // positions.
    if (!laidOut) {
        LayOut();
    }
    if (index < 0 || static_cast<size_t>(index) >= selectableObjects.size()) {
        return;
    }
    autoScrollActive = false;
    if (animated) {
        SnapTo(index);
        return;
    }
    // Marks a running snap as finished; otherwise StepSnap would pull the page on to its old
    // target.
    animateTimePlayed = animationTime;
    SetPageX(-selectableObjects[static_cast<size_t>(index)]->LocalPosition().x);
}

int QLScrollPage::NearestIndex() const {
    int nearest = -1;
    float best = 0;
    for (size_t i = 0; i < selectableObjects.size(); ++i) {
        // The sum is the object's offset from the centre: a page at -3 and an object at 2.8 are
        // 0.2 apart. On a tie the lower index stays, as only a smaller distance replaces it.
        const float d = std::abs(selectableObjects[i]->LocalPosition().x + PageX());
        if (nearest < 0 || d < best) {
            nearest = static_cast<int>(i);
            best = d;
        }
    }
    return nearest;
}

void QLScrollPage::NotifyNearest() {
    const int nearest = NearestIndex();
    if (nearest == previousClosestObj) {
        return;
    }
    // Stored even when it is -1, so that an object appearing later counts as a change. As the
    // field also starts at -1, the first Update with objects raises the event.
    previousClosestObj = nearest;
    if (nearest < 0) {
        return;
    }
    for (const ObjectEvent& handler : nearestObjectChanged) {
        handler(selectableObjects[static_cast<size_t>(nearest)], nearest);
    }
}

float QLScrollPage::PageX() const {
    return transform().LocalPosition().x;
}

void QLScrollPage::SetPageX(float x) {
    engine::Vec3 p = transform().LocalPosition();
    p.x = x;
    transform().SetLocalPosition(p);
}

// The finger's world x at the page's depth.
float QLScrollPage::FingerX(engine::Vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return screen.x;
    }
    const float depth = glm::length(transform().Position() - camera->transform().Position());
    return camera->ScreenToWorldPoint(engine::Vec3(screen, depth)).x;
}

bool QLScrollPage::HitsRegion(engine::Vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::BoxCollider* region = draggableRegion.Get();
    if (!camera || !region) {
        return false;
    }
    // Gathers the hits along the ray instead of one, because an object in front of the region
    // would otherwise hide it. Without a camera or a region no touch is accepted, which rules out
    // taps as well as drags.
    std::vector<engine::RaycastHit> hits;
    engine::Physics::RaycastAll(camera->ScreenPointToRay(screen), hits, kTouchReach,
                                engine::Physics::kAllLayers);
    return std::any_of(hits.begin(), hits.end(),
                       [region](const engine::RaycastHit& h) { return h.collider == region; });
}

int QLScrollPage::SelectableAt(engine::Vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, kTouchReach)) {
        return -1;
    }
    for (size_t i = 0; i < selectableObjects.size(); ++i) {
        // The collider may sit on a descendant of the object. If listed objects are nested in each
        // other, the lowest index wins.
        if (hit.transform && hit.transform->IsChildOf(*selectableObjects[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
