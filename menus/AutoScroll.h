#pragma once
// A carousel that steps a scroll area through its sections and back again, one section every
// TimeBetweenScrolls seconds; a scroll by the player puts the next step off.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <cstdint>

namespace engine {
class ScrollArea;
}

class AutoScroll : public engine::Component {
public:
    engine::Ref<engine::ScrollArea> scrollView;
    int32_t NumberOfScrollSections = 1;
    float TimeToScroll = 0.5f;
    float TimeBetweenScrolls = 3;
    int32_t CurrentScrollSection = 0;

    int32_t scrollPlus = 1;
    // When the clock last started, game time.
    float timeSinceScroll = 0;
    int32_t scrollSection = 0;
    int32_t prevScrollSection = 0;
    float scrollTo = 0;
    float scrollTime = 1;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UserScrolled(float value);
    void NextSection();
    void Apply(float value);

    float startValue_ = 0;
    bool applying_ = false;
    int subscription_ = 0;
};
