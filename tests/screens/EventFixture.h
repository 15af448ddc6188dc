#pragma once
// A screen test with the game's own event table in place, at a fixed clock, and a way to put an
// event on as a running one.
#include "core/PlayerData.h"
#include "engine/scene/Clock.h"
#include "progression/EventHandler.h"
#include "services/QLRemoteConfigData.h"
#include "tests/screens/ScreenFixture.h"

#include <cstdint>
#include <vector>

namespace screens_test {

class EventTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Clock::Set(*engine::Clock::Parse("2027-03-01T12:00:00"));
        events = &engine::World::Get().Create("Events").AddComponent<EventHandler>();
        events->ApplyEventList(EventHandler::ParseEventList(QLRemoteConfigData::kDefaultEvents));
        events->hasProcessedRemoteConfig = true;
    }
    // The event of that table index, running since now with no reward claimed, and `tokens`
    // collected.
    void Run(int32_t index, int32_t tokens) {
        EventHandler::SetCurrentEventID(index);
        EventHandler::SetStartTime();
        EventHandler::SetCurrentEventStarted(true);
        const CustomEvent& event = events->allEvents[static_cast<size_t>(index)];
        PlayerData::SetOpenedEventRewards(std::vector<bool>(event.rewards.size(), false));
        PlayerData::SetEventCoins(tokens);
    }

    EventHandler* events = nullptr;
};

} // namespace screens_test
