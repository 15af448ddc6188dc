/*
 * Turns one line of a drive script into a checked command. The line is split at white space, its
 * first word is looked up in a table of shapes, and first the number and then the content of its
 * arguments is tested against the shape found. Driver::Run relies on these tests: it dereferences
 * ParseNumber on the arguments without looking again.
 */
#include "tools/drive/DriveCommand.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <sstream>

namespace curbstorm {

namespace {

struct VerbShape {
    std::string_view word;
    DriveVerb verb;
    size_t minArgs;
    size_t maxArgs;
    std::string_view usage;
};

constexpr std::array kVerbs{
    VerbShape{"wait", DriveVerb::Wait, 1, 1, "wait SECONDS"},
    VerbShape{"until", DriveVerb::Until, 1, 2, "until NAME [SECONDS]"},
    VerbShape{"press", DriveVerb::Press, 1, 1, "press NAME"},
    VerbShape{"swipe", DriveVerb::Swipe, 1, 1, "swipe left|right|up|down"},
    VerbShape{"tap", DriveVerb::Tap, 0, 0, "tap"},
    VerbShape{"doubletap", DriveVerb::DoubleTap, 0, 0, "doubletap"},
    VerbShape{"tilt", DriveVerb::Tilt, 1, 1, "tilt X"},
    VerbShape{"key", DriveVerb::Key, 1, 1, "key NAME"},
    VerbShape{"suspend", DriveVerb::Suspend, 0, 0, "suspend"},
    VerbShape{"resume", DriveVerb::Resume, 0, 0, "resume"},
    VerbShape{"clock", DriveVerb::Clock, 1, 1, "clock HOURS"},
    VerbShape{"autopilot", DriveVerb::Autopilot, 1, 1, "autopilot on|off"},
    VerbShape{"state", DriveVerb::State, 0, 0, "state"},
    VerbShape{"shot", DriveVerb::Shot, 1, 1, "shot FILE.png"},
};

// Any run of blanks separates words and there is no quoting, so `press Play Button` has two
// arguments and fails the limit of one.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Checks what the shape alone cannot: numbers, directions and switches.
bool ArgumentsValid(const VerbShape& shape, const std::vector<std::string>& args) {
    switch (shape.verb) {
    case DriveVerb::Wait:
    case DriveVerb::Clock:
    case DriveVerb::Tilt:
        return ParseNumber(args[0]).has_value() &&
               (shape.verb == DriveVerb::Tilt || *ParseNumber(args[0]) >= 0);
    case DriveVerb::Until:
        // The name is not checked. The limit, when given, must be above 0, whereas `wait 0` is
        // accepted.
        return args.size() < 2 || (ParseNumber(args[1]) && *ParseNumber(args[1]) > 0);
    case DriveVerb::Swipe:
        return args[0] == "left" || args[0] == "right" || args[0] == "up" || args[0] == "down";
    case DriveVerb::Autopilot:
        return args[0] == "on" || args[0] == "off";
    default:
        return true;
    }
}

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "1.5s" leaves `end` short of the
    // text's end and is refused. It does read "inf" and "nan", which the last test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<DriveCommand> ParseDriveCommand(std::string_view line, std::string& error) {
    error.clear();
    std::vector<std::string> words = Words(line);
    if (words.empty() || words.front().starts_with('#')) {
        return std::nullopt;
    }
    for (const VerbShape& shape : kVerbs) {
        if (words.front() != shape.word) {
            continue;
        }
        std::vector<std::string> args(words.begin() + 1, words.end());
        // The count must be tested first, because ArgumentsValid reads args[0] without asking
        // whether it is there.
        if (args.size() < shape.minArgs || args.size() > shape.maxArgs ||
            !ArgumentsValid(shape, args)) {
            error = fmt::format("'{}': expected {}", line, shape.usage);
            return std::nullopt;
        }
        return DriveCommand{shape.verb, std::move(args), std::string(line)};
    }
    error = fmt::format("'{}': unknown command '{}'", line, words.front());
    return std::nullopt;
}

} // namespace curbstorm
