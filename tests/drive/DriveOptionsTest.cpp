// The driver's command line: each switch turns on its own option only, values land in theirs,
// and a wrong line is refused with a word on what is wrong.
#include "tools/drive/DriveOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using curbstorm::DriveOptions;

namespace {

// Feeds command lines to DriveOptions::Parse and looks at which half of the returned variant is
// filled: the options, or a text saying what is wrong. The local Parse takes its arguments by
// value so that it can put a program name in front, as main would receive it. Each test asserts
// the expected half before calling std::get, which would throw on the other one.
std::variant<DriveOptions, std::string> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "curbstorm-drive");
    return DriveOptions::Parse(args);
}

} // namespace

TEST(DriveOptions, EachSwitchTurnsOnItsOwnOptionAndValuesLandInTheirs) {
    struct Case {
        const char* flag;
        // A pointer to member lets one loop read whichever option belongs to a row.
        bool DriveOptions::* field;
    };
    const std::vector<Case> switches{{"--skip-tutorial", &DriveOptions::skipTutorial},
                                     {"--keep-going", &DriveOptions::keepGoing},
                                     {"--invincible", &DriveOptions::invincible},
                                     {"--editor", &DriveOptions::editor}};
    for (const Case& on : switches) {
        const auto parsed = Parse({on.flag});
        ASSERT_TRUE(std::holds_alternative<DriveOptions>(parsed)) << on.flag;
        const DriveOptions& options = std::get<DriveOptions>(parsed);
        for (const Case& other : switches) {
            // Both loops walk the same vector by reference, so equal addresses mean the same row:
            // of the four options only the one just switched on may be true.
            EXPECT_EQ(options.*(other.field), &other == &on) << on.flag << " and " << other.flag;
        }
    }
    // A 0 is a valid amount, and the switch between two valued options checks that values and
    // switches can be mixed.
    const auto parsed =
        Parse({"--coins", "0", "--gems", "12", "--invincible", "--size", "1080x2400"});
    ASSERT_TRUE(std::holds_alternative<DriveOptions>(parsed));
    const DriveOptions& options = std::get<DriveOptions>(parsed);
    EXPECT_EQ(options.coins, 0);
    EXPECT_EQ(options.gems, 12);
    EXPECT_TRUE(options.invincible);
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 2400);
}

TEST(DriveOptions, AWrongLineIsRefusedWithWhatIsWrong) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // "--coins" ends the line, so there is nothing left to take as its value, and "--skip" is not
    // accepted as short for "--skip-tutorial". Only a part of each message is compared, so its
    // wording may change around that part.
    const std::vector<Case> cases{{{"--coins"}, "needs a value"},
                                  {{"--coins", "-1"}, "0 or more"},
                                  {{"--gems", "many"}, "whole number"},
                                  {{"--skip", "1"}, "unknown option"},
                                  {{"play"}, "unexpected argument"}};
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args.front();
        EXPECT_NE(std::get<std::string>(parsed).find(c.says), std::string::npos)
            << std::get<std::string>(parsed);
    }
}
