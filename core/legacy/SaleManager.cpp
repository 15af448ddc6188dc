/*
 * Works out the sale's days and countdowns from local calendar time. Both countdowns find the next
 * wanted weekday, go back to its local midnight and format the time left. The overloads without an
 * argument use the present time.
 */
#include "core/legacy/SaleManager.h"

#include <ctime>
#include <fmt/format.h>

namespace {

constexpr int kDaysInWeek = 7;
constexpr std::chrono::hours kDay{24};

std::tm Local(engine::Clock::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

engine::Clock::TimePoint LocalMidnight(engine::Clock::TimePoint t) {
    std::tm local = Local(t);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime decide whether daylight saving applies at that midnight; the flag copied from t
    // could be wrong on a day when the clocks change.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string DaysAndClock(std::chrono::seconds left) {
    using namespace std::chrono;
    // Takes off whole days first, then hours and minutes: 100000 seconds give "1 DAYS 03:46:40".
    const auto days = duration_cast<hours>(left).count() / kDay.count();
    const auto rest = left - duration_cast<seconds>(kDay * days);
    const auto h = duration_cast<hours>(rest);
    const auto m = duration_cast<minutes>(rest - h);
    const auto s = rest - h - m;
    return fmt::format("{} DAYS {:02}:{:02}:{:02}", days, h.count(), m.count(), s.count());
}

} // namespace

bool SaleManager::IsSaleDay() {
    return IsSaleDay(engine::Clock::Now());
}

bool SaleManager::IsSaleDay(engine::Clock::TimePoint now) {
    // tm_wday counts from Sunday as 0, so the casts rely on the order of DayOfWeek.
    const int weekday = Local(now).tm_wday;
    return weekday == static_cast<int>(DayOfWeek::Saturday) ||
           weekday == static_cast<int>(DayOfWeek::Sunday);
}

std::string SaleManager::TimeUntilSaleEnd() {
    return TimeUntilSaleEnd(engine::Clock::Now());
}

std::string SaleManager::TimeUntilSaleEnd(engine::Clock::TimePoint now) {
    return TimeUntilMidnightOf(now, DayOfWeek::Monday);
}

std::string SaleManager::TimeUntilNextSale() {
    return TimeUntilNextSale(engine::Clock::Now());
}

std::string SaleManager::TimeUntilNextSale(engine::Clock::TimePoint now) {
    return TimeUntilMidnightOf(now, DayOfWeek::Saturday);
}

engine::Clock::TimePoint SaleManager::Next(engine::Clock::TimePoint date, DayOfWeek weekday) {
    const int today = Local(date).tm_wday;
    // Adding a week before the remainder keeps it from going negative: Saturday to Monday is (1 -
    // 6 + 7) % 7 = 2.
    int ahead = (static_cast<int>(weekday) - today + kDaysInWeek) % kDaysInWeek;
    if (ahead == 0) {
        // The same weekday means a week ahead, since today's midnight has already passed.
        ahead = kDaysInWeek;
    }
    return date + kDay * ahead;
}

std::string SaleManager::TimeUntilMidnightOf(engine::Clock::TimePoint now, DayOfWeek weekday) {
    // From Wednesday 15:30 to Saturday, Next gives Saturday 15:30, whose midnight is "2 DAYS
    // 08:30:00" away if the clocks do not change between.
    const engine::Clock::TimePoint target = LocalMidnight(Next(now, weekday));
    return DaysAndClock(std::chrono::floor<std::chrono::seconds>(target - now));
}
