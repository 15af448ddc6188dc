/*
 * Reads the command line into a DriveOptions, or stops at the first mistake and returns its text.
 * Parse walks the arguments from left to right: a flag found in kSwitches sets its bool, and other
 * flags go to Apply together with the argument that follows. Flags that depend on one another are
 * compared after the walk, so their order on the command line does not matter. A flag given twice
 * keeps its last value.
 */
#include "tools/drive/DriveOptions.h"

#include "app/AppSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>
#include <string_view>

namespace curbstorm {

namespace {

constexpr int kMaxFps = 1000;
constexpr float kSlowest = 0.4f;
constexpr float kFastest = 0.8f;

// The flags that take no value: each turns its option on.
struct Switch {
    std::string_view flag;
    bool DriveOptions::* field;
};
// Pointers to members let Parse set whichever field the flag names. A new switch needs its line
// here and a mention in Usage.
constexpr std::array kSwitches{Switch{"--skip-tutorial", &DriveOptions::skipTutorial},
                               Switch{"--keep-going", &DriveOptions::keepGoing},
                               Switch{"--invincible", &DriveOptions::invincible},
                               Switch{"--editor", &DriveOptions::editor}};

// The whole text must be a number that fits T: "12x" leaves characters over, 4294967296 is out of
// range for the uint32_t seed, and an unsigned T takes no minus sign.
template <class T> std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Applies one flag and its value; the error text, or empty.
std::string Apply(DriveOptions& o, std::string_view flag, std::string_view value) {
    if (flag == "--data-dir") {
        o.dataDir = std::filesystem::path(value);
    } else if (flag == "--seed") {
        const auto seed = ParseWhole<uint32_t>(value);
        if (!seed) {
            return fmt::format("--seed wants a whole number, not '{}'", value);
        }
        o.seed = *seed;
    } else if (flag == "--fps") {
        const auto fps = ParseWhole<int>(value);
        if (!fps || *fps < 1 || *fps > kMaxFps) {
            return fmt::format("--fps wants frames a second from 1 to {}, not '{}'", kMaxFps,
                               value);
        }
        o.fps = *fps;
    } else if (flag == "--size") {
        const auto size = AppSettings::ParseSize(value);
        if (!size) {
            return fmt::format("--size wants WIDTHxHEIGHT, such as 540x960, not '{}'", value);
        }
        std::tie(o.width, o.height) = *size;
    } else if (flag == "--clock") {
        o.clock = engine::Clock::Parse(value);
        // The field is set before it is tested. That does no harm, as Parse drops the options once
        // an error comes back.
        if (!o.clock) {
            return fmt::format("--clock wants a time such as 2027-03-01T12:00:00, not '{}'", value);
        }
    } else if (flag == "--scene") {
        o.scene = std::string(value);
    } else if (flag == "--level") {
        o.level = std::filesystem::path(value);
    } else if (flag == "--speed") {
        float speed = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), speed);
        // Value and bounds are all floats, so "0.4" and "0.8" read as exactly the bounds and are
        // accepted.
        if (ec != std::errc() || end != value.data() + value.size() || speed < kSlowest ||
            speed > kFastest) {
            return fmt::format("--speed wants a run speed from {} to {}, not '{}'", kSlowest,
                               kFastest, value);
        }
        o.speed = speed;
    } else if (flag == "--coins" || flag == "--gems") {
        // Two flags share this branch, so the message prints the flag it was called with. 0 is a
        // valid amount and differs from leaving the flag out, which keeps the optional empty.
        const auto amount = ParseWhole<int>(value);
        if (!amount || *amount < 0) {
            return fmt::format("{} wants a whole number of 0 or more, not '{}'", flag, value);
        }
        (flag == "--coins" ? o.coins : o.gems) = amount;
    } else {
        return fmt::format("unknown option '{}'; see --help", flag);
    }
    return {};
}

} // namespace

std::variant<DriveOptions, std::string> DriveOptions::Parse(std::span<const char* const> args) {
    DriveOptions options;
    // Starts at 1 because args[0] is the program's name.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view flag = args[i];
        if (!flag.starts_with("--")) {
            return fmt::format("unexpected argument '{}'; see --help", flag);
        }
        // Switches are looked up before a value is asked for, so that one may stand last on the
        // line.
        if (const auto on = std::ranges::find(kSwitches, flag, &Switch::flag);
            on != kSwitches.end()) {
            options.*(on->field) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            return fmt::format("{} needs a value", flag);
        }
        // The next argument is taken as the value whatever it looks like: `--coins -5` gets as far
        // as Apply, which refuses the amount. The increment also keeps the loop from reading the
        // value as a flag.
        if (std::string error = Apply(options, flag, args[++i]); !error.empty()) {
            return error;
        }
    }
    if (options.speed && options.level.empty()) {
        return "--speed needs --level";
    }
    // Driver::Start picks the editor's scene itself and would ignore a name given here.
    if (options.editor && !options.scene.empty()) {
        return "--editor names its scene: leave out --scene";
    }
    return options;
}

std::string DriveOptions::Usage() {
    // The flags and commands are written out by hand. A change to Apply, kSwitches or the verb
    // table in DriveCommand.cpp has to be repeated here.
    return "usage: curbstorm-drive [--data-dir DIR] [--seed N] [--fps N] [--size WxH]\n"
           "                       [--clock 2027-03-01T12:00:00] [--coins N] [--gems N]\n"
           "                       [--skip-tutorial] [--invincible] [--keep-going]\n"
           "                       [--level BASE [--speed S]]\n"
           "                       [--scene NAME | --editor]\n"
           "                       < script\n"
           "Plays the game without a window, one command a line from standard input:\n"
           "  wait SECONDS | until NAME [SECONDS] | press NAME | swipe left|right|up|down\n"
           "  tap | doubletap | tilt X | key NAME | suspend | resume | clock HOURS | autopilot "
           "on|off\n"
           "  state | shot FILE.png\n";
}

} // namespace curbstorm
