/*
 * Small helpers that keep nothing between calls except the screen density. Rounding goes through
 * the saturating functions, so a value out of range stops at an end of the 32-bit range. The
 * scrambler first turns text into UTF-16 units, then shifts each by its position, clamps it to
 * printable ASCII and rearranges the result.
 */
#include "core/QLUtility.h"

#include "core/DeviceProfiles.h"
#include "engine/math/Easing.h"
#include "engine/scene/Log.h"
#include "engine/storage/PreferenceValues.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <fmt/format.h>
#include <limits>

namespace {

constexpr int32_t kLowestUnit = 33;   // '!'
constexpr int32_t kHighestUnit = 122; // 'z'
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr int kDaysInWeek = 7;

// Characters that may stand in a whole URL as they are: unreserved and reserved ones.
bool MayStandInUrl(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    static constexpr std::string_view kKept = "-_.~:/?#[]@!$&'()*+,;=";
    return kKept.find(static_cast<char>(c)) != std::string_view::npos;
}

// Works byte by byte, so a two-byte character becomes two escapes. The percent sign is not among
// the kept characters, hence a URL that is already escaped is escaped again: %20 turns into %2520.
std::string EscapeBytes(std::string_view url) {
    std::string escaped;
    escaped.reserve(url.size());
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80 && MayStandInUrl(c)) {
            escaped += ch;
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

// The UTF-16 code units of the text; those outside ASCII only need to count and stay high.
std::vector<int32_t> Utf16Units(std::string_view text) {
    std::vector<int32_t> units;
    for (const char32_t c : engine::DecodeUtf8(text)) {
        const auto unit = static_cast<int32_t>(std::min<char32_t>(c, 0xFFFF));
        units.push_back(unit);
        // Such a character takes two units in UTF-16. Pushing two keeps the even and odd positions
        // of the characters after it; the value itself is free, as ShiftUnit brings any unit this
        // high down to 'z'.
        if (c >= kFirstSupplementary) {
            units.push_back(unit);
        }
    }
    return units;
}

// Clamping makes the mapping lossy: a space (32) shifted by -1 gives 31 and comes out as '!' (33),
// the same as '!' itself.
char ShiftUnit(int32_t unit, int32_t shift) {
    return static_cast<char>(std::clamp(unit + shift, kLowestUnit, kHighestUnit));
}

} // namespace

float QLUtility::CurrentDPI() {
    static const float dpi = DeviceProfiles::GetDeviceDPI();
    return dpi;
}

float QLUtility::TouchInputModifier() {
    const float dpi = CurrentDPI();
    // Zero would be a divisor here, so it is caught first. A density of 600 gives 300 / 600 = 0.5,
    // halving touch distances.
    return dpi == 0 ? 1.0f : TARGET_DPI / dpi;
}

engine::Vec3 QLUtility::Bezier(const std::vector<engine::Vec3>& points, float t) {
    // The early return also keeps size() - 1 below from wrapping around.
    if (points.empty()) {
        return engine::Vec3(0);
    }
    const float clamped = engine::Clamp01(t);
    std::vector<engine::Vec3> level = points;
    // Each pass blends neighbouring points and leaves one fewer, until a single point remains:
    // four points become three, two, one. Working in place is possible because j rises, so level[j
    // + 1] still holds the previous pass's point when it is read.
    for (size_t count = level.size() - 1; count > 0; --count) {
        for (size_t j = 0; j < count; ++j) {
            level[j] = engine::Lerp(level[j], level[j + 1], clamped);
        }
    }
    return level.front();
}

std::string QLUtility::URLEscape(std::string_view url) {
    try {
        return EscapeBytes(url);
    } catch (const std::exception& e) {
        engine::Log::Error("QLUtility.URLEscape Exception on URL [{}]: {}", url, e.what());
        return std::string(url);
    }
}

void QLUtility::TweenPositionEaseInOut(engine::SceneObject& object, float duration,
                                       engine::Vec3 position) {
    engine::Tween::Position(object, position, duration, engine::Ease::EaseInOut);
}

void QLUtility::TweenScaleEaseInOut(engine::SceneObject& object, float duration,
                                    engine::Vec3 scale) {
    engine::Tween::Scale(object, scale, duration, engine::Ease::EaseInOut);
}

int32_t QLUtility::RoundFloatToInt(float val) {
    // 2.5 gives 2 and 2.6 gives 3. Below zero the rest is never positive, so -2.7 gives -2.
    const int32_t whole = SaturatingTruncate(val);
    const bool roundsUp = val - static_cast<float>(whole) > 0.5f;
    return roundsUp ? SaturatingAdd(whole, 1) : whole;
}

std::string QLUtility::Md5Sum(std::string_view text) {
    return engine::PreferenceValues::Checksum(text);
}

engine::Clock::TimePoint QLUtility::GetNextOccurringDay(engine::Clock::TimePoint date, int weekday,
                                                        std::chrono::seconds timeOfDay) {
    using namespace std::chrono;
    const sys_days day = floor<days>(date);
    const int today = static_cast<int>(std::chrono::weekday{day}.c_encoding());
    // The second modulo brings negative weekdays into 0..6: -1 becomes 6, Saturday.
    const int wanted = ((weekday % kDaysInWeek) + kDaysInWeek) % kDaysInWeek;
    // The difference may be negative and land in the past. From a Wednesday (3) at noon, Monday
    // (1) at 09:00 comes out two days back and is moved on by a week. A result equal to the given
    // moment is kept.
    engine::Clock::TimePoint next = day + days{wanted - today} + timeOfDay;
    if (next < date) {
        next += days{kDaysInWeek};
    }
    return next;
}

std::string QLUtility::UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Even positions keep their order and go last; odd ones are reversed and go first. "Coin" gives
// '@' and 'f' from C and i, 'n' and 'm' from o and n, and so "mn@f".
std::string QLUtility::ScrambleStringFlip(std::string_view src) {
    std::string odd;
    std::string even;
    const std::vector<int32_t> units = Utf16Units(src);
    for (size_t i = 0; i < units.size(); ++i) {
        if (i % 2 == 0) {
            even += ShiftUnit(units[i], EvenShift);
        } else {
            odd += ShiftUnit(units[i], OddShift);
        }
    }
    std::reverse(odd.begin(), odd.end());
    return odd + even;
}

int32_t QLUtility::SaturatingAdd(int32_t a, int64_t b) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    // Clamping b first keeps the sum inside 64 bits.
    return SaturatingCast(static_cast<int64_t>(a) + std::clamp(b, kMin - kMax, kMax - kMin));
}

int32_t QLUtility::SaturatingCast(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t QLUtility::SaturatingTruncate(float value) {
    // NaN has to leave before the clamp, which would pass it on to a cast that is undefined for
    // it.
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits are exact in double. In float the upper one would round up to 2147483648, and
    // the cast would overflow.
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::clamp(std::trunc(static_cast<double>(value)), kMin, kMax));
}
