/*
 * Runs the schedule of timed events kept in the preference store: ends a running event, moves on
 * to the next active one and starts it after a wait. CheckEvent drives this on resume; it needs a
 * current index, which SetUpFirstEvent stores, and the remote list, which switches events on and
 * sets their hours. Ending an event sets the earliest start of the next, which then begins in a
 * later check. A start clears the coins and reward flags of the event before.
 */
#include "progression/EventHandler.h"

#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/DailyTaskManager.h"
#include "run/GameCoinManager.h"
#include "run/csTottergo.h"
#include "services/QLFirebaseManager.h"

#include <algorithm>
#include <limits>

namespace {

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Main();
}

// Plain keys of the schedule; their accessors flush at every write.
void WriteFlushed(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
    PlayerData::SaveAll();
}

// Times are stored as 32-bit seconds, so a sum past that range stops at its limit instead of
// wrapping.
int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

void EventHandler::Awake() {
    if (!instance) {
        instance = this;
    }
}

void EventHandler::OnDestroy() {
    // A duplicate component never took instance in Awake and must not clear the first one's.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void EventHandler::OnApplicationPause(bool paused) {
    // Each pause or resume allows one more start; CheckEvent takes the permission back when it
    // runs to its end.
    canStartEvent = true;
    if (!paused) {
        StartRoutine(CheckEvent());
    }
}

// The stored schedule.

int32_t EventHandler::CurrentEventID() {
    const int32_t index = Store().GetInt(CurrentEventKey, NoEvent);
    return index >= 0 && index < EventCount ? index : NoEvent;
}

void EventHandler::SetCurrentEventID(int32_t index) {
    WriteFlushed(CurrentEventKey, index);
}

bool EventHandler::CurrentEventStarted() {
    return Store().GetInt(CurrentEventStartedKey, 0) == 1;
}

void EventHandler::SetCurrentEventStarted(bool started) {
    WriteFlushed(CurrentEventStartedKey, started ? 1 : 0);
}

int32_t EventHandler::NumberOfEventsPlayed() {
    return Store().GetInt(EventsPlayedKey, 0);
}

void EventHandler::SetNumberOfEventsPlayed(int32_t count) {
    WriteFlushed(EventsPlayedKey, count);
}

bool EventHandler::CollectedAllRewards() {
    const std::vector<bool> opened = PlayerData::OpenedEventRewards();
    // Rungs are claimed in order, so the last flag stands for all. An empty list counts as
    // uncollected, so an event without rewards ends by time alone.
    return !opened.empty() && opened.back();
}

int64_t EventHandler::Now() {
    return engine::Clock::UnixSeconds();
}

int64_t EventHandler::MinimumStartTime() {
    // Without a stored time this is 0, which reads as already due.
    return Store().GetInt(MinimumStartTimeKey, 0);
}

void EventHandler::SetMinimumEventStartTime(std::chrono::seconds timeFromNowTillStart) {
    const int32_t at = ClampToInt(Now() + timeFromNowTillStart.count());
    Store().SetInt(MinimumStartTimeKey, at);
    const engine::Clock::TimePoint moment{std::chrono::seconds(at)};
    // A schedule notice, not a fault: at error level it would hide real errors among its own.
    engine::Log::Info("Event Handler | Next Event Starting At {}",
                      DailyTaskManager::FormatDate(moment));
}

void EventHandler::SetStartTime() {
    // No flush here; SetCurrentEventStarted, called later in StartIfDue, flushes this with the
    // rest.
    Store().SetInt(StartTimeKey, ClampToInt(Now()));
}

// The current event.

CustomEvent* EventHandler::GetCurrentEvent() {
    EventHandler* handler = instance.Get();
    const int32_t index = CurrentEventID();
    return handler && index != NoEvent ? &handler->allEvents[static_cast<size_t>(index)] : nullptr;
}

bool EventHandler::ActiveEvent() {
    return CurrentEventStarted() && !CollectedAllRewards();
}

int32_t EventHandler::GetEventTimeRemaining() {
    int64_t end = Store().GetInt(StartTimeKey, 0);
    if (const CustomEvent* event = GetCurrentEvent()) {
        // A start at 1000000 with 2 hours ends at 1007200, so at 1001000 there are 6200 s left.
        // The 64-bit product keeps large hour counts from overflowing. Without an event the end is
        // the start itself.
        end += int64_t{event->duration} * SecondsPerHour;
    }
    return ClampToInt(std::max<int64_t>(0, end - Now()));
}

int32_t EventHandler::NextActiveIndex(int32_t from) const {
    // The last step comes back to from, so a sole active event repeats: from 3 the order is 4, 0,
    // 1, 2, 3.
    for (int32_t k = 1; k <= EventCount; ++k) {
        const int32_t index = (from + k) % EventCount;
        if (allEvents[static_cast<size_t>(index)].isActive) {
            return index;
        }
    }
    return NoEvent;
}

CustomEvent* EventHandler::GetNextEvent() {
    const int32_t index = NextActiveIndex(std::max(CurrentEventID(), 0));
    return index == NoEvent ? nullptr : &allEvents[static_cast<size_t>(index)];
}

// Scheduling.

void EventHandler::SetUpFirstEvent() {
    // Must come first, since it can switch on the events searched below.
    ProcessRemoteConfig();
    const auto first = std::find_if(allEvents.begin(), allEvents.end(),
                                    [](const CustomEvent& e) { return e.isActive; });
    if (first == allEvents.end()) {
        return;
    }
    const auto index = static_cast<int32_t>(first - allEvents.begin());
    SetCurrentEventID(index);
    engine::Log::Info("Event Handler | Set event up {0} which is {1}", index, first->eventName);
    SetMinimumEventStartTime(TimeBetweenEvents);
}

void EventHandler::OnEventHandlerClose() {
    engine::Log::Info("Event Handler | On Event Close");
    const bool due = MinimumStartTime() - Now() <= 0;
    if ((canStartEvent || CurrentEventStarted()) && NumberOfEventsPlayed() != 0) {
        engine::Log::Info("Event Handler | Starting Soon Next Event");
        // A start time still ahead is kept, so closing again does not push it back. Once it has
        // passed, 3000 s left of the event put the next start 3000 + 600 = 3600 s from now.
        if (due) {
            SetMinimumEventStartTime(std::chrono::seconds(GetEventTimeRemaining()) +
                                     TimeBetweenEvents);
        }
    } else {
        engine::Log::Info("Event Handler | Starting Soon this event");
        if (due) {
            SetMinimumEventStartTime(TimeBetweenEvents);
        }
    }
}

engine::Routine EventHandler::CheckEvent() {
    engine::Log::Info("Event Handler | Checking Event");
    if (CurrentEventID() == NoEvent) {
        engine::Log::Info("Event Handler | No Event Started");
        co_return;
    }
    // An event's hours can come from the remote list, so the running event's end cannot be judged
    // before that list is applied.
    if (!hasProcessedRemoteConfig) {
        while (!QLFirebaseManager::RemoteConfig().HasFetched()) {
            co_await engine::NextFrame();
        }
        ProcessRemoteConfig();
    }
    EndIfOver();
    StartIfDue();
    if (CurrentEventStarted()) {
        RebuildEventCoins();
        if (const CustomEvent* event = GetCurrentEvent()) {
            engine::Log::Info("Event Handler | Current event is active {}", event->eventName);
        }
    }
    // Another start needs a new pause or resume, even when no event began now.
    canStartEvent = false;
}

void EventHandler::EndIfOver() {
    if (!CurrentEventStarted() || (GetEventTimeRemaining() > 0 && !CollectedAllRewards())) {
        return;
    }
    engine::Log::Info("Event Handler | Current Event has ended");
    SetCurrentEventStarted(false);
    SetMinimumEventStartTime(TimeBetweenEvents);
    // With no event active the current index stays, and that event can start again after the wait.
    const int32_t next = NextActiveIndex(CurrentEventID());
    if (next != NoEvent) {
        SetCurrentEventID(next);
        engine::Log::Info("Event Handler | Setting Current Event to Event ID {0}", next);
    }
}

void EventHandler::StartIfDue() {
    if (CurrentEventStarted() || !canStartEvent || MinimumStartTime() - Now() > 0) {
        return;
    }
    const CustomEvent* event = GetCurrentEvent();
    SetNumberOfEventsPlayed(QLUtility::SaturatingAdd(NumberOfEventsPlayed(), 1));
    SetStartTime();
    PlayerData::SetEventCoins(0);
    // One flag per rung of this event; CanClaimRung refuses an index past the end of this list.
    PlayerData::SetOpenedEventRewards(std::vector<bool>(event ? event->rewards.size() : 0, false));
    PlayerData::SetUnlockedThisEvent(std::vector<bool>(UnlockSlots, false));
    // Set last, so the event counts as started only once its start time and cleared progress are
    // in place.
    SetCurrentEventStarted(true);
    RefreshMainMenu();
}

void EventHandler::RebuildEventCoins() {
    csTottergo* controller = csTottergo::Instance.Get();
    GameCoinManager* coins = controller ? controller->CoinManager.Get() : nullptr;
    if (!coins) {
        return;
    }
    const CustomEvent* event = GetCurrentEvent();
    // Assigned before CreateEventCoins runs; without a current event the prefab is cleared rather
    // than left from the event before.
    coins->EventCointPrefab = event ? event->InGameCoinToken : engine::Ref<engine::SceneObject>();
    coins->CreateEventCoins();
}
