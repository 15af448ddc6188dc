/*
 * Escapes URLs and passes rounding and scrambling on to QLUtility. URLEscape cuts the address at
 * its slashes and hands each step to EscapeDataString, so the slashes themselves survive.
 */
#include "core/legacy/QLSharedScripts/Utility.h"

#include "core/QLUtility.h"

#include <fmt/format.h>

namespace QLSharedScripts {

namespace {

constexpr std::string_view kScheme = "http://";
constexpr char kPathSeparator = '/';

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

} // namespace

const engine::Quat Utility::Quaternion90DegreesY = engine::Euler(engine::Vec3(0, 90, 0));
const engine::Quat Utility::Quaternion180DegreesY = engine::Euler(engine::Vec3(0, 180, 0));
const engine::Quat Utility::Quaternion270DegreesY = engine::Euler(engine::Vec3(0, 270, 0));

std::string Utility::URLEscape(std::string_view url) {
    const bool hadScheme = url.starts_with(kScheme);
    if (hadScheme) {
        url.remove_prefix(kScheme.size());
    }
    std::string joined;
    size_t start = 0;
    while (true) {
        const size_t end = url.find(kPathSeparator, start);
        // On the last step end is npos and the length is huge, which substr cuts to what remains.
        // A trailing slash gives one more, empty step and is kept.
        joined += EscapeDataString(url.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        joined += kPathSeparator;
        start = end + 1;
    }
    return hadScheme ? std::string(kScheme) + joined : joined;
}

std::string Utility::EscapeDataString(std::string_view text) {
    std::string escaped;
    for (const char ch : text) {
        // The cast keeps bytes above 127 from turning negative where char is signed. Text is
        // escaped byte by byte, and a percent sign is escaped too, so "%20" becomes "%2520".
        const auto c = static_cast<unsigned char>(ch);
        escaped += IsUnreserved(c) ? std::string(1, ch) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

int32_t Utility::RoundFloatToInt(float val) {
    return QLUtility::RoundFloatToInt(val);
}

std::string Utility::ScrambleStringFlip(std::string_view src) {
    return QLUtility::ScrambleStringFlip(src);
}

} // namespace QLSharedScripts
