/*
 * Announces a claimed reward with its picture and text over a turning burst. SetUp chooses the
 * picture and writes the text, and Show resets the burst that Update then spins. A tap hides the
 * banner and shows the event screen again, which rebuilds its tiles there.
 */
#include "screens/EventRewardMenu.h"

#include "engine/scene/Time.h"
#include "menus/NMenuManager.h"
#include "menus/RefSetters.h"
#include "progression/EventHandler.h"
#include "screens/EventMenu.h"

#include <algorithm>
#include <cctype>

namespace {

using ref_setters::SetActive;

} // namespace

void EventRewardMenu::Awake() {
    // Takes the handler's banner slot if it is still empty; EventMenu finds the banner through
    // that slot.
    if (EventHandler* handler = EventHandler::instance.Get();
        handler && !handler->eventRewardMenu) {
        handler->eventRewardMenu = this;
    }
    if (engine::Button* tap = tapToContinue.Get()) {
        tap->onClick.Subscribe([this] { TapToContinueOnClick(); });
    }
}

// The amount is already part of the text.
void EventRewardMenu::SetUp(const std::string& reward, int32_t /*amount*/, int32_t index) {
    for (const engine::Ref<engine::SceneObject>& item : eventRewardItems) {
        SetActive(item, false);
    }
    // An index outside the list shows the text without a picture.
    if (index >= 0 && static_cast<size_t>(index) < eventRewardItems.size()) {
        SetActive(eventRewardItems[static_cast<size_t>(index)], true);
        activeIndex = index;
    }
    std::string upper = reward;
    // Taking the character as unsigned matters, because toupper is undefined for negative values
    // other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const engine::Ref<engine::TextMesh>* text : {&prizeText, &prizeTextBack}) {
        if (engine::TextMesh* t = text->Get()) {
            t->SetText(upper);
        }
    }
}

void EventRewardMenu::Show() {
    IMenu::Show();
    if (engine::SceneObject* burst = starburst.Get()) {
        burst->transform().SetLocalEulerAngles(engine::Vec3(0));
    }
}

void EventRewardMenu::Hide() {
    if (activeIndex >= 0 && static_cast<size_t>(activeIndex) < eventRewardItems.size()) {
        SetActive(eventRewardItems[static_cast<size_t>(activeIndex)], false);
    }
    activeIndex = -1;
    IMenu::Hide();
}

void EventRewardMenu::Update() {
    if (engine::SceneObject* burst = starburst.Get()) {
        const engine::Vec3 turn = burst->transform().LocalEulerAngles();
        // Scaled by frame time, so the speed doesn't depend on the frame rate: a frame of 0.02
        // seconds turns it by 0.5 degrees.
        burst->transform().SetLocalEulerAngles(
            engine::Vec3(0, 0, turn.z + SpinDegreesPerSecond * engine::Time::DeltaTime()));
    }
}

void EventRewardMenu::TapToContinueOnClick() {
    // A tap that arrives after the banner is hidden must not show the event screen again.
    if (!IsPanelShowing()) {
        return;
    }
    Hide();
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (EventMenu* events = manager ? manager->MenuEvent.Get() : nullptr) {
        events->Show();
    }
}
