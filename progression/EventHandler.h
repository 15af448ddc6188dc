#pragma once
// The timed events: a fixed table of five, the remote list that switches them on, the schedule
// kept between launches, the event coins of the coin pool and the paying of ladder rewards. One
// component of the game scene, published in `instance`; its schedule lives in plain preference
// keys, read through the static accessors.
//
//     if (EventHandler::ActiveEvent()) { ... }                     // an event runs now
//     StartRoutine(EventHandler::instance->CheckEvent());          // end, advance, start
//     EventHandler::HandleRewardingPlayer(RewardType::Gem, 10);    // a claimed rung
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tracked.h"
#include "progression/CustomEvent.h"
#include "progression/EventConfigData.h"
#include "progression/RewardType.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class EventRewardMenu;

class EventHandler : public engine::Component {
public:
    static constexpr int32_t EventCount = 5;
    static constexpr int32_t UnlockSlots = 4;
    static constexpr int32_t NoEvent = -1;
    static constexpr std::chrono::seconds TimeBetweenEvents{600};
    static constexpr int64_t SecondsPerHour = 3600;

    static constexpr const char* CurrentEventKey = "QLPref_CurrentEvent";
    static constexpr const char* CurrentEventStartedKey = "QLPref_CurrentEventStarted";
    static constexpr const char* EventsPlayedKey = "QLPref_NumberEventsPlayered";
    static constexpr const char* MinimumStartTimeKey = "QLPref_MinimumStartTime";
    static constexpr const char* StartTimeKey = "QLPref_EventStartTime";
    static constexpr const char* OpenedRewardsKey = "QLPref_EventReward";

    // The remote list as read: the entries before the first one that did not parse.
    struct ParsedList {
        std::vector<EventConfigData> entries;
        bool failed = false;
    };

    static inline engine::Ref<EventHandler> instance;

    std::vector<EventConfigData> configData;
    // The banner that announces a paid reward (scene-set).
    engine::Ref<EventRewardMenu> eventRewardMenu;
    std::array<CustomEvent, EventCount> allEvents = BuildEvents();
    bool hasProcessedRemoteConfig = false;
    bool canStartEvent = true;

    // The stored schedule. An index outside the table reads as no event.
    static int32_t CurrentEventID();
    static void SetCurrentEventID(int32_t index);
    static bool CurrentEventStarted();
    static void SetCurrentEventStarted(bool started);
    static int32_t NumberOfEventsPlayed();
    static void SetNumberOfEventsPlayed(int32_t count);
    static bool CollectedAllRewards();

    // The current event, or null without one (or without the component).
    static CustomEvent* GetCurrentEvent();
    static bool ActiveEvent();
    // Seconds left of the current event; never below 0.
    static int32_t GetEventTimeRemaining();
    // The first active event after the current one, cyclically; null when none is active.
    CustomEvent* GetNextEvent();

    void ProcessRemoteConfig();
    // Switches events on as a read remote list says: by id, or the first ones of the table by
    // position when the list broke off.
    void ApplyEventList(const ParsedList& list);
    void SetUpFirstEvent();
    void OnEventHandlerClose();
    engine::Routine CheckEvent();

    static void SetMinimumEventStartTime(std::chrono::seconds timeFromNowTillStart);
    static void SetStartTime();
    static void HandleRewardingPlayer(RewardType rewardType, int32_t amount);
    // The rungs reached by the stored tokens; 0 when the event asks for no tokens per rung.
    static int32_t RewardLevel();
    // Reached, its predecessor claimed, itself not yet; false for a rung outside the ladder.
    static bool CanClaimRung(int32_t index);
    // Pays a rung once: its claimed flag is stored with the payment, so a claim cut short by the
    // end of the app is never paid a second time. False when the rung cannot be claimed.
    static bool ClaimRung(int32_t index, RewardType rewardType, int32_t amount);
    static bool CheckIfShouldGiveAlternativeReward(RewardType type);

    // The remote list read by position: three numbers a piece, id, hours and tokens per rung.
    static ParsedList ParseEventList(std::string_view text);
    // The table the component is made with.
    static std::array<CustomEvent, EventCount> BuildEvents();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void EndIfOver();
    void StartIfDue();
    void RebuildEventCoins();
    // The screens that show the schedule and the rewards.
    static void RefreshMainMenu();
    static void OpenMysteryCard();
    static void ShowRewardBanner(const std::string& text, int32_t amount, RewardType picture);
    int32_t NextActiveIndex(int32_t from) const;
    static int64_t Now();
    static int64_t MinimumStartTime();
};
