#pragma once
// A page of objects in a row that the finger drags sideways: it follows the finger with a rubber
// band past either end, coasts after a swipe, then snaps to the nearest object. It raises
// nearestObjectChanged whenever the nearest object changes and objectSelected for a tap on one.
//
//     page.selectableObjects = {&a.transform(), &b.transform()};
//     page.nearestObjectChanged.push_back([](engine::Transform* t, int i) { ... });
//     page.MoveToIndex(1, true);
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <vector>

class QLScrollPage : public engine::Component {
public:
    using ObjectEvent = std::function<void(engine::Transform*, int)>;

    void MoveToIndex(int index, bool animated);
    // The object nearest the page's centre, or -1 without objects.
    int NearestIndex() const;
    bool IsAnimating() const { return animateTimePlayed < animationTime; }
    bool IsAutoScrolling() const { return autoScrollActive; }

    std::vector<engine::Transform*> selectableObjects;
    engine::Ref<engine::BoxCollider> draggableRegion;
    bool EnableScroll = true;
    float swipeResistance = 50;
    float objSpacing = 2.8f;
    float distanceToScroll = 0.1f;
    float timeToScroll = 1;
    double animationTime = 0.5;
    float speedBeforeSnap = 0.02f;
    float maxOverScroll = 2;
    std::vector<ObjectEvent> nearestObjectChanged;
    std::vector<ObjectEvent> objectSelected;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void LayOut();
    void ReadTouch();
    void BeginTouch(engine::Vec2 screen);
    void MoveTouch(engine::Vec2 screen);
    void EndTouch(engine::Vec2 screen);
    void StepAutoScroll(float dt);
    void StepSnap(float dt);
    void SnapTo(int index);
    void NotifyNearest();
    float FingerX(engine::Vec2 screen) const;
    float PageX() const;
    void SetPageX(float x);
    bool HitsRegion(engine::Vec2 screen) const;
    int SelectableAt(engine::Vec2 screen) const;

    bool laidOut = false;
    bool touchActive = false;
    bool touchAccepted = false;
    bool touchHasScrolled = false;
    float touchOrigin = 0;
    float previousTouchPosition = 0;
    engine::Vec2 lastTouchScreen{0};
    float touchTimeBegun = 0;
    float previousLayerXPos = 0;
    float targetXPosition = 0;
    float animationOriginXPosition = 0;
    double animateTimePlayed = 0.5;
    bool autoScrollActive = false;
    float lastSwipeSpeed = 0;
    float minManualScrollPoint = 0;
    float maxManualScrollPoint = 0;
    float minScrollPoint = 0;
    float maxScrollPoint = 0;
    int previousClosestObj = -1;
    float onEnableTime = 0;
};
