/*
 * Turns the bench's arguments into a BenchOptions, or into a message saying what is wrong. Parse
 * goes from left to right and returns at the first mistake; the two helpers check the values that
 * are not plain text.
 */
#include "tools/bench/BenchOptions.h"

#include "engine/scene/Quality.h"

#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <string_view>

namespace curbstorm {

namespace {

// The whole value must be a number above zero: "2.5" passes, while "5m", "0" and an empty string
// fail. A value such as "-1" is still written to minutes before it is refused, so the caller must
// not use it then.
bool ParseMinutes(std::string_view value, double& minutes) {
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), minutes);
    return ec == std::errc() && end == value.data() + value.size() && minutes > 0;
}

// The name must match exactly, including case. An unknown name gives -1.
int QualityIndex(std::string_view name) {
    const std::vector<std::string> names = engine::Quality::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

const char* BenchOptions::Usage() {
    return "usage: curbstorm-bench [--minutes N] [--no-draw] [--quality NAME] [--shot FILE.png] "
           "[--hitches] [--hub] [--memory]\n"
           "       curbstorm-bench --loading [--editor] [--data-dir DIR] [--shots DIR]\n";
}

std::variant<BenchOptions, std::string> BenchOptions::Parse(std::span<const char* const> args) {
    BenchOptions options;
    // Every element is read as an option, so the program's name must not be among them. If an
    // option is repeated, the last one counts.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option that needs a value but comes last matches no branch and ends in the usage
        // text.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--no-draw") {
            options.draw = false;
        } else if (arg == "--hitches") {
            options.hitches = true;
        } else if (arg == "--hub") {
            options.hub = true;
        } else if (arg == "--loading") {
            options.loading = true;
        } else if (arg == "--editor") {
            options.editor = true;
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = args[++i];
        } else if (arg == "--shots" && hasValue) {
            options.shots = args[++i];
        } else if (arg == "--memory") {
            options.memory = true;
        } else if (arg == "--minutes" && hasValue) {
            if (!ParseMinutes(args[++i], options.minutes)) {
                return std::string("--minutes wants a positive number");
            }
        } else if (arg == "--quality" && hasValue) {
            options.quality = QualityIndex(args[++i]);
            // -1 also means that the game's own level is kept, so an unknown name has to be
            // stopped here or it would pass as no choice at all.
            if (options.quality < 0) {
                return fmt::format("--quality wants one of {}",
                                   fmt::join(engine::Quality::Names(), ", "));
            }
        } else if (arg == "--shot" && hasValue) {
            options.shot = args[++i];
        } else {
            return std::string(Usage());
        }
    }
    return options;
}

} // namespace curbstorm
