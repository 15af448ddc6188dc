// The hub's timed-event badge with its countdown and claim marker, the delayed event check, and
// the event's character and board on the showcase rider.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "menus/RefSetters.h"
#include "progression/CharacterData.h"
#include "progression/EventHandler.h"
#include "progression/HoverboardData.h"
#include "screens/MenuMain2.h"

#include <fmt/format.h>
#include <vector>

namespace {

using ref_setters::SetActive;

constexpr int32_t kHoursPerDay = 24;
constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kSecondsPerHour = 3600;

// Candidate ids in order of preference. An empty list leaves that part of the rider as it is.
struct EventSkin {
    std::vector<int32_t> characters;
    std::vector<int32_t> boards;
};

// The character put on while locked (the second when the first is owned), and the boards tried.
EventSkin SkinOf(int32_t eventId) {
    // Event 4 tries character 10 and then 9, and board 12 and then 11. Event 5 changes only the
    // board, and an unknown id, or the 0 passed when there is no event, changes nothing.
    switch (eventId) {
    case 1:
        return {{6}, {6}};
    case 2:
        return {{7}, {7, 8}};
    case 3:
        return {{8}, {9, 10}};
    case 4:
        return {{10, 9}, {12, 11}};
    case 5:
        return {{}, {13, 14, 15}};
    default:
        return {};
    }
}

// Both ends count as inside.
bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

} // namespace

// Shows only the largest unit. 50 hours give "2 Days", 25 give "1 Day", and exactly 24 still give
// "24 Hours", because days start above 24. Below one hour, 5 minutes and 9 seconds give "05 : 09".
std::string MenuMain2::CountdownText(int32_t hours, int32_t minutes, int32_t seconds) {
    if (hours > kHoursPerDay) {
        return fmt::format("{0} Day{1}", hours / kHoursPerDay,
                           hours >= 2 * kHoursPerDay ? "s" : "");
    }
    if (hours >= 1) {
        return fmt::format("{0} Hour{1}", hours, hours >= 2 ? "s" : "");
    }
    return fmt::format("{:02} : {:02}", minutes, seconds);
}

bool MenuMain2::HasUnclaimedReward(int32_t _currentLevel) {
    // Has to come before the cast below, which would turn a negative level into a huge count.
    if (_currentLevel <= 0) {
        return false;
    }
    const std::vector<bool> opened = PlayerData::OpenedEventRewards();
    // Level n covers entries 0 to n - 1, so level 3 looks at the first three. The smaller of the
    // two counts keeps a level beyond the end of the list from reading past it.
    const size_t reached = std::min(opened.size(), static_cast<size_t>(_currentLevel));
    for (size_t i = 0; i < reached; ++i) {
        if (!opened[i]) {
            return true;
        }
    }
    return false;
}

void MenuMain2::UpdateEventStuff() {
    const bool active = EventHandler::ActiveEvent();
    SetActive(eventParticle, active);
    if (!active) {
        SetActive(activeEventHolder, false);
        return;
    }
    SetActive(activeEventHolder, true);
    const CustomEvent* event = EventHandler::GetCurrentEvent();
    // Icons are stored from event id 1 upwards, so event 3 lights index 2. Without a current event
    // they all go dark.
    for (size_t i = 0; i < eventIcons.size(); ++i) {
        SetActive(eventIcons[i], event && event->id == static_cast<int32_t>(i) + 1);
    }
    SetEventCountdown();
    engine::Log::Info("{}", hoursRemaining);
    SwitchToEventSkin();
}

void MenuMain2::SetEventCountdown() {
    // Splits the seconds left: 93784 become 26 hours, 3 minutes and 4 seconds.
    // UpdateTimerCountdown counts down from these three fields, so they have to be set before it
    // starts.
    const int32_t s = EventHandler::GetEventTimeRemaining();
    hoursRemaining = s / kSecondsPerHour;
    minuetsRemaing = (s - hoursRemaining * kSecondsPerHour) / kSecondsPerMinute;
    secondsRemaining = (s - hoursRemaining * kSecondsPerHour) % kSecondsPerMinute;
    WriteCountdown();
    if (hoursRemaining < 0) {
        SetActive(activeEventHolder, false);
    }
    SetClaimMarker();
}

void MenuMain2::WriteCountdown() {
    if (engine::TextMesh* text = eventTimerCountdown.Get()) {
        text->SetText(CountdownText(hoursRemaining, minuetsRemaing, secondsRemaining));
    }
}

void MenuMain2::SetClaimMarker() {
    const CustomEvent* event = EventHandler::GetCurrentEvent();
    const int32_t perLevel = event ? event->tokensPerLevel : 0;
    // The test on perLevel avoids a division by zero when there is no event. With 100 tokens per
    // level, 250 coins make level 2, the remainder being dropped.
    const int32_t level = perLevel > 0 ? PlayerData::EventCoins() / perLevel : 0;
    const bool unclaimed = HasUnclaimedReward(level);
    // The countdown and the claim marker take turns: exactly one of them is switched on.
    SetActive(timeRemainingText, !unclaimed);
    SetActive(claimEventReward, unclaimed);
}

engine::Routine MenuMain2::UpdateTimerCountdown() {
    while (true) {
        // Borrows as in subtraction: 1 hour, 0 minutes, 0 seconds becomes 0, 59, 59, and the text
        // changes from "1 Hour" to "59 : 59". The first step is taken at once, before any wait.
        if (--secondsRemaining < 0) {
            secondsRemaining = kSecondsPerMinute - 1;
            if (--minuetsRemaing < 0) {
                minuetsRemaing = kSecondsPerMinute - 1;
                --hoursRemaining;
            }
        }
        WriteCountdown();
        // One step past 0, 0, 0 the hours reach -1, which hides the badge and ends the routine.
        if (hoursRemaining < 0) {
            SetActive(activeEventHolder, false);
            co_return;
        }
        co_await waitForOne;
    }
}

engine::Routine MenuMain2::WaitToRunEvent() {
    co_await engine::WaitForSeconds(EventCheckDelay);
    if (EventHandler* events = EventHandler::instance.Get()) {
        // Awaited so that the badge is updated only after the check has finished. Without a
        // handler the update still runs.
        co_await events->CheckEvent();
    }
    UpdateEventStuff();
}

void MenuMain2::OnApplicationPause(bool paused) {
    // The countdown goes by its own waits and not by a clock, so on return to the app the time
    // left is read again from EventHandler.
    if (!paused) {
        UpdateEventStuff();
    }
}

// The showcase rider.

void MenuMain2::SwitchToEventSkin() {
    // Only a character outside the event range is kept as the backup. This method runs on each
    // update of the event, and without the test a second run would store the event's character as
    // the player's own. The board below follows the same rule.
    if (!InRange(PlayerData::CharacterSelected(), FirstEventCharacter, LastEventCharacter)) {
        PlayerData::SetSetBackUpSkin(PlayerData::CharacterSelected());
    }
    if (!InRange(PlayerData::BikeSelected(), FirstEventBoard, LastEventBoard)) {
        PlayerData::SetSetBackUpBoard(PlayerData::BikeSelected());
    }
    engine::Log::Info("Updating To Event Skin");
    const CustomEvent* event = EventHandler::GetCurrentEvent();
    const EventSkin skin = SkinOf(event ? event->id : 0);
    for (int32_t id : skin.characters) {
        const CharacterData* character = CharacterData::GetDataForID(id);
        // An owned or unknown character is passed over, and the first locked one is put on. If
        // none is locked, the rider keeps the present character.
        if (!character || character->IsUnlocked(0)) {
            continue;
        }
        character->SetAsSelected(0, true);
        break;
    }
    for (int32_t id : skin.boards) {
        const HoverboardData* board = HoverboardData::GetDataForID(id);
        if (board && !board->IsUnlocked()) {
            board->SetAsSelected(true);
            break;
        }
    }
}

// Undoes SwitchToEventSkin from the two backups it stored. The ids are written first because the
// lookups below read them back, and both costumes return to 0.
void MenuMain2::SwapBackToSelectedSkin() {
    PlayerData::SetCharacterSelected(PlayerData::SetBackUpSkin());
    PlayerData::SetCharacterCostumeSelected(0);
    PlayerData::SetBikeSelected(PlayerData::SetBackUpBoard());
    GameData::CurrentBikeCostume = 0;
    if (const CharacterData* character =
            CharacterData::GetDataForID(PlayerData::CharacterSelected())) {
        character->SetAsSelected(0, false);
    }
    if (const HoverboardData* board = HoverboardData::GetDataForID(PlayerData::BikeSelected())) {
        board->SetAsSelected(false);
    }
}
