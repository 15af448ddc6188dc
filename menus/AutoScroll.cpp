/*
 * Moves a scroll area back and forth between evenly spaced stops on a timer. Update starts a step
 * through NextSection when the wait is over, then eases the area from startValue_ to scrollTo as
 * scrollTime runs from 0 to 1. A scroll by the player ends the step and restarts the wait.
 */
#include "menus/AutoScroll.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollArea.h"

#include <algorithm>

void AutoScroll::Start() {
    Apply(0);
    if (engine::ScrollArea* area = scrollView.Get()) {
        subscription_ =
            area->onValueChanged.Subscribe([self = engine::Ref<AutoScroll>(this)](float value) {
                if (AutoScroll* live = self.Get()) {
                    live->UserScrolled(value);
                }
            });
    }
    timeSinceScroll = engine::Time::TimeSinceStart();
}

void AutoScroll::OnDestroy() {
    if (engine::ScrollArea* area = scrollView.Get(); area && subscription_ != 0) {
        area->onValueChanged.Unsubscribe(subscription_);
    }
}

// Moves the area without taking the move for the player's.
void AutoScroll::Apply(float value) {
    if (engine::ScrollArea* area = scrollView.Get()) {
        // Changes raised inside SetValue reach UserScrolled, which ignores them while this is set.
        applying_ = true;
        area->SetValue(value);
        applying_ = false;
    }
}

void AutoScroll::UserScrolled(float value) {
    if (applying_) {
        return;
    }
    timeSinceScroll = engine::Time::TimeSinceStart();
    startValue_ = value;
    // A scrollTime of 1 means no step is running, so Update stops pulling against the player.
    scrollTime = 1;
}

void AutoScroll::NextSection() {
    timeSinceScroll = engine::Time::TimeSinceStart();
    if (const engine::ScrollArea* area = scrollView.Get()) {
        startValue_ = area->Value();
    }
    prevScrollSection = CurrentScrollSection;
    CurrentScrollSection += scrollPlus;
    // Turns round at either end. Two sections have three stops, visited as 0, 1, 2, 1, 0, with
    // scroll values 0, 0.5 and 1.
    if (CurrentScrollSection >= NumberOfScrollSections) {
        scrollPlus = -1;
    } else if (CurrentScrollSection <= 0) {
        scrollPlus = 1;
    }
    scrollSection = CurrentScrollSection;
    scrollTo = NumberOfScrollSections > 0
                   ? static_cast<float>(scrollSection) / static_cast<float>(NumberOfScrollSections)
                   : 0;
    scrollTime = 0;
}

void AutoScroll::Update() {
    if (engine::Time::TimeSinceStart() - timeSinceScroll >= TimeBetweenScrolls) {
        NextSection();
    }
    if (scrollTime >= 1) {
        return;
    }
    scrollTime += TimeToScroll > 0 ? engine::Time::DeltaTime() / TimeToScroll : 1;
    // The clamp makes the last frame land exactly on scrollTo even when scrollTime overshoots.
    Apply(startValue_ + std::clamp(scrollTime, 0.0f, 1.0f) * (scrollTo - startValue_));
}
