// The shared helpers.
#include "core/DeviceProfiles.h"
#include "core/DrawingSettings.h"
#include "core/FloatExtensions.h"
#include "core/QLDebug.h"
#include "core/QLFile.h"
#include "core/QLUtility.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using namespace std::chrono;

// Checks the shared helpers one by one, mostly through tables of inputs and expected results, so
// that a new case is a new row. Dates are built with At(), which adds a time of day to a calendar
// day, so no result depends on when the tests run. The screen size and the log handlers are shared
// by the whole process, so the tests that change them put them back before they end.
engine::Clock::TimePoint At(year_month_day day, hours h, minutes m = minutes{0}) {
    return sys_days{day} + h + m;
}

} // namespace

TEST(QLUtility, BezierFollowsTheControlPolygonWithinItsEnds) {
    // Four points make a cubic curve. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8
    // + 1/8 = 0.5 and y = 3/8 + 3/8 = 0.75. A t outside 0 to 1 gives the nearer end point.
    const std::vector<engine::Vec3> points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const struct {
        float t;
        engine::Vec3 point;
    } cases[] = {{0.5f, {0.5f, 0.75f, 0}}, {1.7f, {1, 0, 0}}, {-1, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const engine::Vec3 p = QLUtility::Bezier(points, c.t);
        EXPECT_NEAR(glm::distance(p, c.point), 0, 1e-5f);
    }
    // A single point is the whole curve whatever t is, and no points at all give the origin.
    EXPECT_EQ(QLUtility::Bezier({{4, 5, 6}}, 0.3f), engine::Vec3(4, 5, 6));
    EXPECT_EQ(QLUtility::Bezier({}, 0.3f), engine::Vec3(0));
}

TEST(QLUtility, RoundingAndSaturation) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // A half goes down (2.5 to 2) and -2.7 goes towards zero to -2, so std::round, which gives 3
    // and -3, cannot stand in. The first row names std::pair because the type of the bare braces
    // after it is deduced from it.
    for (const auto& [val, rounded] :
         {std::pair{2.5f, 2}, {2.51f, 3}, {-2.7f, -2}, {0.0f, 0}, {3e9f, kMax}}) {
        SCOPED_TRACE(val);
        EXPECT_EQ(QLUtility::RoundFloatToInt(val), rounded);
    }
    EXPECT_EQ(QLUtility::SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(QLUtility::SaturatingAdd(kMin, -1), kMin);
    // The amount has to be taken as 64 bits: cut to 32, the lowest int64_t becomes 0 and the sum
    // would be 5.
    EXPECT_EQ(QLUtility::SaturatingAdd(5, std::numeric_limits<int64_t>::min()), kMin);
    EXPECT_EQ(QLUtility::SaturatingAdd(5, -7), -2);
    // A plain cast of NaN to an integer is undefined in C++, so the helper has to settle on a
    // value, 0.
    EXPECT_EQ(QLUtility::SaturatingTruncate(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(QLUtility, Md5IsThirtyTwoLowerCaseHexDigits) {
    EXPECT_EQ(QLUtility::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(QLUtility::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661"); // leading zero kept
    const std::string digest = QLUtility::Md5Sum("\xC3\xA9 of UTF-8");
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(QLUtility, NextWeekdayIsTheComingOneOrTodayWhenStillAhead) {
    const seconds at1005 = hours{10} + minutes{5};
    const struct {
        engine::Clock::TimePoint from;
        // Days count from 0 for Sunday to 6 for Saturday. From Wednesday, day 3, Saturday is 6 - 3
        // = 3 days on; when the difference is 0, the time of day decides between today and seven
        // days later.
        int weekday;
        engine::Clock::TimePoint next;
    } cases[] = {
        // Wednesday 2024-05-15 10:00 for Saturday: that week's Saturday.
        {At(year{2024} / 5 / 15, hours{10}), 6, At(year{2024} / 5 / 18, hours{10}, minutes{5})},
        // Saturday 11:00 for Saturday 10:05: the next week's.
        {At(year{2024} / 5 / 18, hours{11}), 6, At(year{2024} / 5 / 25, hours{10}, minutes{5})},
        // Sunday 10:00 for Sunday 10:05: the same day.
        {At(year{2024} / 5 / 19, hours{10}), 0, At(year{2024} / 5 / 19, hours{10}, minutes{5})},
        // The very moment counts as next.
        {At(year{2024} / 5 / 19, hours{10}, minutes{5}), 0,
         At(year{2024} / 5 / 19, hours{10}, minutes{5})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QLUtility::GetNextOccurringDay(c.from, c.weekday, at1005), c.next);
    }
}

TEST(QLUtility, UrlEscapingKeepsTheUrlsOwnCharacters) {
    // Separators such as ':', '/', '?', '&' and '#' stay, while a character outside ASCII is
    // escaped byte by byte, here as %C3%BC.
    EXPECT_EQ(QLUtility::URLEscape("http://host/a b?x=1&y=\xC3\xBC#top"),
              "http://host/a%20b?x=1&y=%C3%BC#top");
    EXPECT_EQ(QLUtility::URLEscape("100%\"<>"), "100%25%22%3C%3E");
}

TEST(DrawingSettings, FactorsAgainstTheReferenceScreen) {
    // Kept to be restored below. The checks between are EXPECT, not ASSERT, so a failure still
    // reaches the line that restores the size.
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    engine::Screen::SetSize(1080, 1920);
    DrawingSettings::DetectDimensions();
    // The factors correspond to a reference of 640 by 960: 1080 / 640 = 1.6875 and 1920 / 960 = 2.
    // The scale equals the smaller of the two.
    EXPECT_FLOAT_EQ(DrawingSettings::WidthMultiplier, 1.6875f);
    EXPECT_FLOAT_EQ(DrawingSettings::HeightMultiplier, 2);
    EXPECT_FLOAT_EQ(DrawingSettings::ScaleMultiplier, 1.6875f);
    engine::Screen::SetSize(width, height);

    const auto fade = DrawingSettings::FadeTexture();
    EXPECT_EQ(fade->Pixels(), (std::vector<uint8_t>{0, 0, 0, 166}));
    // A second call must hand back the same texture, not build another.
    EXPECT_EQ(DrawingSettings::FadeTexture(), fade);
}

TEST(DeviceProfiles, KnownModelsGiveTheirDensityOthersTheScreens) {
    // 0 is this model's listed density and has to come back as it is, not be taken for "not found"
    // and replaced by the screen's.
    EXPECT_EQ(DeviceProfiles::GetDeviceDPI("Macmini5,1"), 0);
    EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI("samsung GT-I9000"), 235.3703f);
    EXPECT_EQ(DeviceProfiles::GetDeviceDPI("an unlisted phone"), engine::Screen::Dpi());
}

TEST(QLDebug, NetworkLogWarnsOnlyOnError) {
    std::vector<std::string> logged;
    const int handler =
        engine::Log::AddHandler([&](engine::LogType, std::string_view message, std::string_view) {
            logged.emplace_back(message);
        });
    QLDebug::LogNetworkAction("quiet", false);
    QLDebug::LogNetworkAction("quiet too");
    // Text passed to Log gives no message, while the integer 42 below does.
    QLDebug::Log("dropped");
    QLDebug::LogNetworkAction(" timed out", true);
    QLDebug::Log(42);
    // The handler holds a reference to the local list, so it must be gone before the test returns.
    engine::Log::RemoveHandler(handler);
    EXPECT_EQ(logged, (std::vector<std::string>{"[Network] timed out", "42"}));
}

TEST(QLFile, KeepsTheLastTextWrittenAndRefusesUnwrittenPaths) {
    QLFile::WriteAllText("tempeditorfile_tiles.json", "first");
    QLFile::WriteAllText("tempeditorfile_tiles.json", "second");
    EXPECT_TRUE(QLFile::Exists("tempeditorfile_tiles.json"));
    EXPECT_EQ(QLFile::ReadAllText("tempeditorfile_tiles.json"), "second");
    EXPECT_FALSE(QLFile::Exists("never written"));
    // Reading an unwritten path throws instead of returning empty text, so callers have to ask
    // Exists first or catch.
    EXPECT_THROW(QLFile::ReadAllText("never written"), std::out_of_range);
}

TEST(FloatExtensions, ParsesDecimalPointsAndRefusesTheRest) {
    for (const auto& [text, value] :
         {std::pair{"1.5", 1.5f}, {" -2.25 ", -2.25f}, {"+3", 3.0f}, {"1e3", 1000.0f}}) {
        EXPECT_EQ(FloatExtensions::FloatForeignCharacterParse(text), value) << text;
    }
    // The comma is refused, never read as a decimal point; "1e60" is beyond the largest float,
    // about 3.4e38; "+-1" would slip through if a leading plus were simply dropped before parsing.
    for (const char* text : {"", "abc", "1,5", "1.5x", "nan", "inf", "1e60", "+-1"}) {
        EXPECT_THROW(FloatExtensions::FloatForeignCharacterParse(text), std::invalid_argument)
            << text;
    }
}
