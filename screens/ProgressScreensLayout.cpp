/*
 * Has each layout class build its screens in turn, and gives the event handler the address of the
 * last one, the event's reward banner.
 */
#include "screens/ProgressScreensLayout.h"

#include "progression/EventHandler.h"
#include "screens/EventMenuLayout.h"
#include "screens/EventRewardMenu.h"
#include "screens/MenuDailyTaskLayout.h"
#include "screens/MenuMissionsLayout.h"
#include "screens/MenuMysteryCardLayout.h"

void ProgressScreensLayout::Build(EventHandler& events) {
    MenuMissionsLayout::Build();
    MenuDailyTaskLayout::Build();
    MenuMysteryCardLayout::Build();
    MenuMysteryCardLayout::BuildPopup();
    EventMenuLayout::Build();
    events.eventRewardMenu = &EventMenuLayout::BuildBanner();
}
