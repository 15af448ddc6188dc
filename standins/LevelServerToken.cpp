/*
 * Reads the access token from its file, or draws a new one when there is no such file, and checks
 * a token that a caller presents. A file that exists is never overwritten over its content:
 * LoadOrCreate() reports an unusable one and stops. Generate() holds no state and writes nothing;
 * LoadOrCreate() alone touches the disk.
 */
#include "standins/LevelServerToken.h"

#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"

#include <array>
#include <cerrno>
#include <fmt/format.h>
#include <sys/random.h>
#include <system_error>

namespace {

// Read and write for the owner, nothing for group or others: 0600 in octal.
constexpr auto kOwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Accepts bytes 0x21 to 0x7E only, so a space or a line break inside the token refuses it. The
// casts keep bytes from 0x80 up positive where char is signed.
bool IsUsable(std::string_view token) {
    if (token.size() < LevelServerToken::kMinLength) {
        return false;
    }
    for (const char c : token) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            return false;
        }
    }
    return true;
}

// Cuts line ends and spaces from the end only, so a leading space stays and fails IsUsable(). The
// result points into the caller's text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<std::string> LevelServerToken::Generate() {
    std::array<unsigned char, kRandomBytes> bytes{};
    size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom() may hand over fewer bytes than asked for, so each round asks for the rest
        // after those already filled.
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        // A signal broke the call off before it gave anything; that is no failure, so it is tried
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        filled += static_cast<size_t>(n);
    }
    std::string token;
    for (const unsigned char byte : bytes) {
        // Two digits for each byte, zero-padded (10 becomes "0a"), so 32 bytes make 64 characters,
        // well above kMinLength.
        token += fmt::format("{:02x}", byte);
    }
    return token;
}

std::optional<std::string> LevelServerToken::LoadOrCreate(const std::filesystem::path& file,
                                                          std::string& error) {
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
        const std::optional<std::string> text = engine::ReadFileText(file);
        // A failed read becomes an empty view, which is too short for IsUsable(), so both cases
        // end in the same error. The view borrows from text, hence the copy returned below.
        const std::string_view token = text ? Trimmed(*text) : std::string_view();
        if (!IsUsable(token)) {
            error = fmt::format("{} holds no usable token (at least {} printable characters)",
                                file.string(), kMinLength);
            return std::nullopt;
        }
        return std::string(token);
    }
    std::optional<std::string> token = Generate();
    if (!token) {
        error = "the system gave no random bytes for a token";
        return std::nullopt;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The line end is for the file alone: Trimmed() takes it off at the next load, and the token
    // returned here has none.
    if (!engine::AtomicFile::Write(engine::FileSystem::Real(), file, *token + "\n")) {
        error = fmt::format("cannot write {}", file.string());
        return std::nullopt;
    }
    std::filesystem::permissions(file, kOwnerOnly, std::filesystem::perm_options::replace, ignored);
    return token;
}

// Equal lengths let the loop index both by one i. An empty token matches nothing, not even an
// empty one given.
bool LevelServerToken::Matches(std::string_view given, std::string_view token) {
    if (given.size() != token.size() || token.empty()) {
        return false;
    }
    unsigned char difference = 0;
    for (size_t i = 0; i < token.size(); ++i) {
        // Equal bytes give 0 and any differing bit stays set: 'a' ^ 'b' is 0x03. There is no early
        // exit, so the number of rounds depends on the length alone.
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    }
    return difference == 0;
}
