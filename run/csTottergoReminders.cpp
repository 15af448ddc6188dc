// The reminders of a player who has left: one for the coming Saturday morning and a few at widening
// gaps. The platform posts no local notifications, so SetUpNotif receives them and does nothing.
#include "core/QLUtility.h"
#include "engine/scene/Clock.h"
#include "run/csTottergo.h"

#include <array>
#include <chrono>
#include <string>

namespace {

constexpr int kSaturday = 6;
constexpr std::chrono::hours kWeekendMorning{10};
constexpr std::array<int, 3> kPeriodicDays{1, 3, 7};
constexpr int64_t kSecondsADay = 86400;

} // namespace

void csTottergo::ScheduleWeekendNotifications() {
    const engine::Clock::TimePoint now = engine::Clock::Now();
    const engine::Clock::TimePoint saturday =
        QLUtility::GetNextOccurringDay(now, kSaturday, kWeekendMorning);
    ScheduleGenericNotificationWithTime(SecondsFromNow(saturday));
}

void csTottergo::SchedulePeriodicNotifications() {
    for (const int days : kPeriodicDays) {
        ScheduleGenericNotificationWithTime(days * kSecondsADay);
    }
}

std::string csTottergo::ScheduleGenericNotificationWithTime(int64_t seconds) {
    // By the day it falls on, so that choosing leaves the game's random draws alone.
    const auto day = static_cast<size_t>((engine::Clock::UnixSeconds() + seconds) / kSecondsADay);
    std::string text = notifs[day % notifs.size()];
    SetUpNotif(text, seconds);
    return text;
}
