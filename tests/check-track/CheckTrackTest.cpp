// The course check rides a level pair with the real rider: it refuses a segment that buses wall
// off, passes one that leaves a lane open, and says what is wrong with what it is given.
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

// exitCode starts at -1, which no test expects, so a check that could not be started or was ended
// by a signal fails the comparison.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

Outcome CheckTrack(const std::string& arguments) {
    // The shell splits the arguments, so one string can hold several. popen reads standard output
    // only; 2>&1 adds the error text that the usage and "cannot read" cases look for.
    const std::string command = std::string(CURBSTORM_CHECK_TRACK) + " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return outcome;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // The pipe is drained before pclose, so the program can write more than a pipe holds and still
    // finish.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        outcome.output.append(buffer.data(), n);
    }
    // pclose waits for the program and gives a wait status, not an exit code: on Linux an exit
    // with 1 arrives as 256 until WEXITSTATUS unpacks it.
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// A relative path, so the tests have to run from the folder that contains tests/.
constexpr const char* kFixture = "tests/check-track/fixtures/walled";

TEST(CheckTrackTest, RefusesTheWalledSegmentAndPassesTheOpenOne) {
    const Outcome outcome = CheckTrack(std::string("--jobs 2 ") + kFixture);
    // One failed segment is enough for exit code 1, though the other passes.
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("FAIL Walled: speed 0.75, left lane: cannot be passed"),
              std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("FAIL Walled: speed 0.80, right lane"), std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("FAIL Open"), std::string::npos) << outcome.output;
    EXPECT_TRUE(outcome.output.ends_with("1 of 2 segments passable\n")) << outcome.output;
}

TEST(CheckTrackTest, RidesOneSegmentWhenAskedTo) {
    // The same pair now exits with 0: the walled segment is neither ridden nor counted, hence "1
    // of 1" below.
    const Outcome outcome = CheckTrack(std::string("--segment Open --verbose ") + kFixture);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("ok   Open: speed 0.80, left lane: passable"), std::string::npos)
        << outcome.output;
    EXPECT_TRUE(outcome.output.ends_with("1 of 1 segments passable\n")) << outcome.output;
}

TEST(CheckTrackTest, BadInputSaysWhatIsWrong) {
    struct Case {
        std::string arguments;
        int exitCode;
        const char* says;
    };
    // Exit code 2 stands for a command line that cannot be used, 3 for a well-formed one whose
    // level cannot be read.
    const std::array<Case, 4> cases{{
        {"--jobs 0", 2, "usage: curbstorm-check-track"},
        {"--budget", 2, "usage: curbstorm-check-track"},
        {"one two", 2, "usage: curbstorm-check-track"},
        {"tests/check-track/fixtures/missing", 3, "cannot read"},
    }};
    for (const Case& c : cases) {
        const Outcome outcome = CheckTrack(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << c.arguments << "\n"
                                                                  << outcome.output;
    }
}

} // namespace
