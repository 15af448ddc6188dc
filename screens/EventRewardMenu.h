#pragma once
// The full-screen announcement of what an event claim paid. It is shown and hidden outside the
// screen stack, over the event screen that it hides; a tap shows the event screen again.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

#include <cstdint>
#include <string>
#include <vector>

class EventRewardMenu : public IMenu {
public:
    static constexpr float SpinDegreesPerSecond = 25;

    engine::Ref<engine::SceneObject> starburst, holder;
    engine::Ref<engine::Button> tapToContinue;
    // One picture per reward type, by its value.
    std::vector<engine::Ref<engine::SceneObject>> eventRewardItems;
    engine::Ref<engine::TextMesh> prizeText, prizeTextBack;
    int32_t activeIndex = -1;

    void SetUp(const std::string& reward, int32_t amount, int32_t index);
    void Show() override;
    void Hide() override;
    void TapToContinueOnClick();

protected:
    void Awake() override;
    void Update() override;
};
