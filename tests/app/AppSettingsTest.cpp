/*
 * Feeds command lines to the settings parser, which returns either the settings or an error text,
 * and checks both outcomes. A small helper puts the program name in front, so each test lists only
 * the flags.
 */
#include "app/AppSettings.h"

#include <gtest/gtest.h>
#include <vector>

using curbstorm::AppSettings;

namespace {

std::variant<AppSettings, std::string> Parse(std::vector<const char*> args) {
    // The parser expects a full argument list whose first entry is the program's name; without
    // this the first flag would stand in its place.
    args.insert(args.begin(), "curbstorm");
    return AppSettings::Parse(args);
}

} // namespace

TEST(AppSettings, ReadsEveryFlagInBothForms) {
    const auto parsed = Parse({"--data-dir", "/tmp/a b", "--size=600x1000", "--fullscreen"});
    ASSERT_TRUE(std::holds_alternative<AppSettings>(parsed)) << std::get<std::string>(parsed);
    const auto& settings = std::get<AppSettings>(parsed);
    EXPECT_EQ(settings.DataFolder(), "/tmp/a b");
    EXPECT_EQ(settings.width, 600);
    EXPECT_EQ(settings.height, 1000);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_FALSE(settings.help);

    // The flags given here say nothing about size, so 540 by 960 are the defaults.
    const auto defaults = std::get<AppSettings>(Parse({"--data-dir=/x", "--help", "--version"}));
    EXPECT_EQ(defaults.width, 540);
    EXPECT_EQ(defaults.height, 960);
    EXPECT_TRUE(defaults.help);
    EXPECT_TRUE(defaults.version);
    EXPECT_FALSE(std::get<AppSettings>(Parse({})).DataFolder().empty());
}

TEST(AppSettings, WrongFlagsAndValuesSayWhatIsWrong) {
    // Each row pairs the arguments with a part of the expected message. Sizes fail for a missing
    // half, a third number, a sign, a value too small or too large, and a letter O in place of a
    // zero. A flag after --data-dir is not taken as its folder.
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases{
        {{"--fly"}, "unknown option '--fly'"},
        {{"level1"}, "unknown option 'level1'"},
        {{"--size"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "540"}, "--size needs"},
        {{"--size", "540x"}, "--size needs"},
        {{"--size", "x960"}, "--size needs"},
        {{"--size", "540x960x2"}, "--size needs"},
        {{"--size", "-540x960"}, "--size needs"},
        {{"--size", "10x10"}, "--size needs"},
        {{"--size", "540x99999"}, "--size needs"},
        {{"--size=54Ox960"}, "--size needs"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--data-dir", "--fullscreen"}, "--data-dir needs a folder"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
    };
    for (const auto& [args, expected] : cases) {
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args.front();
        const std::string& error = std::get<std::string>(parsed);
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}
