/*
 * Turns the program's arguments into an AppSettings, or into one line of text about the first
 * argument that is wrong. Parse walks the arguments with an ArgReader and hands each flag to
 * ReadFlag, which stores it in the settings or returns the error that ends the walk. A flag that
 * needs a value pulls it from the reader, which may move the reader on by one argument. A repeated
 * option overwrites the earlier value, but --editor leaves a size from --size alone.
 */
#include "app/AppSettings.h"

#include "app/Version.h"
#include "engine/storage/DataFolder.h"

#include <charconv>
#include <fmt/format.h>

namespace curbstorm {

namespace {

// Both bounds are themselves allowed, and the error text for --size prints them.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// The whole text must be one number: "540px" stops from_chars at the "p", short of the end, and is
// refused. Empty text and a number too large for an int come back as an error, and a negative one
// falls below the minimum.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < kMinSide ||
        value > kMaxSide) {
        return std::nullopt;
    }
    return value;
}

// Reads the flag's value, given as "--flag VALUE" or "--flag=VALUE".
class ArgReader {
public:
    // Only views are kept, here and in what Flag and Value return, so the argument strings must
    // outlive the reader.
    explicit ArgReader(std::span<const char* const> args)
        : args_(args) {}
    // The index moves before the read, which skips the program's name and makes an empty argument
    // list end at once.
    bool Next() {
        if (++index_ >= args_.size()) {
            return false;
        }
        const std::string_view arg = args_[index_];
        const size_t equals = arg.find('=');
        // "--size=1x1" splits into "--size" and "1x1" at the first equals sign, so a folder's name
        // may hold another one. "-h=1" is not split and ends as an unknown option.
        const bool joined = arg.starts_with("--") && equals != std::string_view::npos;
        flag_ = joined ? arg.substr(0, equals) : arg;
        value_ = joined ? std::optional(arg.substr(equals + 1)) : std::nullopt;
        return true;
    }
    std::string_view Flag() const { return flag_; }
    std::optional<std::string_view> Value() {
        // "--data-dir --size 1x1" lacks a folder rather than naming one "--size".
        if (!value_ && index_ + 1 < args_.size() &&
            !std::string_view(args_[index_ + 1]).starts_with("--")) {
            // Moving the index takes the value out of the walk, or Next would return it as a flag.
            // The value is then kept, so HasJoinedValue tells a joined value only while Value has
            // not been called for this flag.
            value_ = args_[++index_];
        }
        return value_;
    }
    bool HasJoinedValue() const { return value_.has_value(); }

private:
    std::span<const char* const> args_;
    size_t index_ = 0; // args_[0] is the program
    std::string_view flag_;
    std::optional<std::string_view> value_;
};

// None means success here; a string is the error to show.
std::optional<std::string> ReadFlag(ArgReader& reader, AppSettings& settings) {
    const std::string_view flag = reader.Flag();
    if (flag == "--help" || flag == "-h" || flag == "--version" || flag == "--fullscreen") {
        if (reader.HasJoinedValue()) {
            return fmt::format("{} takes no value", flag);
        }
        // Or-ing keeps what an earlier argument switched on, since each pass through here tests
        // for just one of the flags.
        settings.help |= flag == "--help" || flag == "-h";
        settings.version |= flag == "--version";
        settings.fullscreen |= flag == "--fullscreen";
        return std::nullopt;
    }
    if (flag == "--editor") {
        if (reader.HasJoinedValue()) {
            return std::string("--editor takes no value");
        }
        settings.editor = true;
        // The order of the two options does not matter: "--editor --size 800x600" and "--size
        // 800x600 --editor" both give 800x600, and --editor alone gives 1600x1000.
        if (!settings.sizeGiven) {
            settings.width = AppSettings::kEditorWidth;
            settings.height = AppSettings::kEditorHeight;
        }
        return std::nullopt;
    }
    if (flag == "--export-level") {
        const auto value = reader.Value();
        if (!value || value->empty()) {
            return std::string("--export-level needs a folder");
        }
        settings.exportLevel = std::string(*value);
        return std::nullopt;
    }
    if (flag == "--data-dir") {
        const auto value = reader.Value();
        // "--data-dir=" has a value, but an empty one. Stored, it would read as the default folder
        // in DataFolder.
        if (!value || value->empty()) {
            return std::string("--data-dir needs a folder");
        }
        settings.dataDir = std::string(*value);
        return std::nullopt;
    }
    if (flag == "--size") {
        const auto value = reader.Value();
        const auto size = value ? AppSettings::ParseSize(*value) : std::nullopt;
        if (!size) {
            return fmt::format("--size needs WIDTHxHEIGHT between {} and {}, such as 540x960",
                               kMinSide, kMaxSide);
        }
        std::tie(settings.width, settings.height) = *size;
        settings.sizeGiven = true;
        return std::nullopt;
    }
    return fmt::format("unknown option '{}' (see --help)", flag);
}

} // namespace

std::variant<AppSettings, std::string> AppSettings::Parse(std::span<const char* const> args) {
    AppSettings settings;
    ArgReader reader(args);
    while (reader.Next()) {
        if (auto error = ReadFlag(reader, settings)) {
            return std::move(*error);
        }
    }
    return settings;
}

std::optional<std::pair<int, int>> AppSettings::ParseSize(std::string_view text) {
    // The first "x" splits the text, so "1x2x3" leaves "2x3" as the height, which ParseSide
    // refuses.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair(*width, *height);
}

std::string AppSettings::Usage() {
    // The numbers in braces pick the arguments after the text by position, so a new argument goes
    // at the end or the others must be renumbered.
    return fmt::format(R"(Usage: {0} [options]

A skateboarding endless runner.

Options:
  --data-dir DIR   keep progress in DIR (default: {1})
  --size WxH       open the window at W x H (default: {2}x{3})
  --fullscreen     fill the screen
  --editor         open the track editor (default window {4}x{5})
  --export-level DIR
                   download the level server's tiles and segments, write the
                   level pair (ServerData_tiles.json, ServerData_segments.json)
                   into DIR and exit
  --version        print the version and exit
  --help           print this help and exit
)",
                       kProgramName, engine::DataFolder::DefaultRoot(kProgramName).string(),
                       kDefaultWidth, kDefaultHeight, kEditorWidth, kEditorHeight);
}

std::filesystem::path AppSettings::DataFolder() const {
    return dataDir.empty() ? engine::DataFolder::DefaultRoot(kProgramName) : dataDir;
}

} // namespace curbstorm
