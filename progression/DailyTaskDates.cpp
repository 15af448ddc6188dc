/*
 * Turns a time into day-first text in local time and back. The two methods must agree on field
 * order and offsets, and the text keeps whole seconds and no time zone.
 */
#include "progression/DailyTaskManager.h"

#include <ctime>
#include <fmt/format.h>

namespace {

constexpr int kFirstYear = 1900;

} // namespace

std::string DailyTaskManager::FormatDate(engine::Clock::TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts months from 0 and years from 1900: tm_mon 0 prints as 01 and tm_year 100 as
    // 2000.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mday, local.tm_mon + 1,
                       local.tm_year + kFirstYear, local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<engine::Clock::TimePoint> DailyTaskManager::ParseDate(std::string_view text) {
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    char rest = 0;
    const std::string copy(text);
    // The last %c catches trailing text: anything after the seconds makes the count 7 instead of
    // 6, and the text is refused.
    if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &day, &month, &year, &hour, &minute,
                    &second, &rest) != 6) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_mday = day;
    local.tm_mon = month - 1;
    local.tm_year = year - kFirstYear;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Leaves it to mktime to work out whether summer time applies.
    local.tm_isdst = -1;
    // mktime rewrites its argument, so it gets a copy to compare with the fields read. Seconds
    // need no comparison: 75 would move the minute on.
    std::tm check = local;
    const std::time_t seconds = std::mktime(&check);
    // A date that mktime had to move (31/02, 25:00) is no date.
    if (seconds == -1 || check.tm_mday != day || check.tm_mon != month - 1 ||
        check.tm_year != year - kFirstYear || check.tm_hour != hour || check.tm_min != minute) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(seconds);
}
