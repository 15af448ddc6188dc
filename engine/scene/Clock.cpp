#include "engine/scene/Clock.h"

#include "engine/scene/Time.h"

#include <ctime>
#include <fmt/format.h>
#include <optional>

namespace engine {

namespace {
struct ClockState {
    std::optional<Clock::TimePoint> base;
    double realtimeAtSet = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

bool ParseInt(std::string_view s, size_t at, size_t len, int& out) {
    if (at + len > s.size()) {
        return false;
    }
    out = 0;
    for (size_t i = at; i < at + len; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
        out = out * 10 + (s[i] - '0');
    }
    return true;
}
} // namespace

Clock::TimePoint Clock::Now() {
    const ClockState& s = State();
    if (!s.base) {
        return std::chrono::system_clock::now();
    }
    const double elapsed = Time::RealtimeAsDouble() - s.realtimeAtSet;
    return *s.base + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(elapsed));
}

int64_t Clock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void Clock::Set(TimePoint now) {
    State().base = now;
    State().realtimeAtSet = Time::RealtimeAsDouble();
}

std::optional<Clock::TimePoint> Clock::Parse(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    const bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                        text[13] == ':' && text[16] == ':';
    if (!shaped || !ParseInt(text, 0, 4, year) || !ParseInt(text, 5, 2, month) ||
        !ParseInt(text, 8, 2, day) || !ParseInt(text, 11, 2, hour) ||
        !ParseInt(text, 14, 2, minute) || !ParseInt(text, 17, 2, second)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

std::string Clock::FormatUtc(TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

} // namespace engine
