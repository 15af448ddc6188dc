#pragma once
// The wall clock. It reads the system's until it is set; once set it runs on with the frames' real
// time, so that a run on a fixed frame time sees the same dates every time.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Whole seconds since 1970-01-01 UTC.
    static int64_t UnixSeconds();
    static void Set(TimePoint now);
    // Parses "2027-03-01T12:00:00" (UTC); none when the text is no such date.
    static std::optional<TimePoint> Parse(std::string_view text);
    static std::string FormatUtc(TimePoint t); // "2027-03-01T12:00:00"
};

} // namespace engine
