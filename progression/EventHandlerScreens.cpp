// What the timed events show on the screens: the main menu's badge, the mystery card and the
// reward banner over the event screen.
#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "menus/FrontEndScreens.h"
#include "menus/NMenuManager.h"
#include "progression/EventHandler.h"
#include "screens/EventRewardMenu.h"

void EventHandler::RefreshMainMenu() {
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (::MenuMain2* hub = manager ? manager->MenuMain2.Get() : nullptr) {
        hub->UpdateEventStuff();
    }
}

void EventHandler::OpenMysteryCard() {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->DisplayMenuMysteryCard();
    }
}

// The banner is shown outside the stack, over the event screen it hides.
void EventHandler::ShowRewardBanner(const std::string& text, int32_t amount, RewardType picture) {
    PlayerData::SaveAll();
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (::EventMenu* events = manager ? manager->MenuEvent.Get() : nullptr) {
        events->Hide();
    }
    EventHandler* handler = instance.Get();
    if (EventRewardMenu* banner = handler ? handler->eventRewardMenu.Get() : nullptr) {
        banner->SetUp(text, amount, static_cast<int32_t>(picture));
        banner->Show();
        return;
    }
    engine::Log::Warning("Event Handler | No reward banner to show {} ({} of picture {})", text,
                         amount, static_cast<int32_t>(picture));
}
