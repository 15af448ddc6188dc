#pragma once
// The level server's access token: made once from the system's cryptographic random source and
// kept in a file that only its user may read. Never written to a log.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class LevelServerToken {
public:
    static constexpr size_t kRandomBytes = 32;
    // A token given in a file must be at least this long.
    static constexpr size_t kMinLength = 16;

    // The file's token; a new one, written to the file, when there is no file. None, with the
    // reason, when the file cannot be read or written or holds no usable token.
    static std::optional<std::string> LoadOrCreate(const std::filesystem::path& file,
                                                   std::string& error);
    // kRandomBytes random bytes as hex; none when the system has no random source to give.
    static std::optional<std::string> Generate();
    // In a time that does not depend on where the two differ.
    static bool Matches(std::string_view given, std::string_view token);
};
