#pragma once
// One line of a drive script: a command word and its arguments, checked for shape before it runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curbstorm {

enum class DriveVerb {
    Wait,
    Until,
    Press,
    Swipe,
    Tap,
    DoubleTap,
    Tilt,
    Key,
    Suspend,
    Resume,
    Clock,
    Autopilot,
    State,
    Shot,
};

struct DriveCommand {
    DriveVerb verb = DriveVerb::State;
    std::vector<std::string> args;
    std::string line; // as written, for messages
};

// The command of a line, or none with the reason in `error`; blank lines and lines starting with
// '#' give none and no error.
std::optional<DriveCommand> ParseDriveCommand(std::string_view line, std::string& error);

// A number argument, or none when the text is not one.
std::optional<double> ParseNumber(std::string_view text);

} // namespace curbstorm
