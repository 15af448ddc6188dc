/*
 * Escapes byte by byte, so a character of several UTF-8 bytes gets several escapes; a space
 * becomes %20.
 */
#include "engine/net/PercentEncoding.h"

#include <cctype>
#include <fmt/format.h>

namespace engine {

std::string PercentEncoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // isalnum() is undefined for most negative values.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += fmt::format("%{:02X}", byte);
        }
    }
    return out;
}

} // namespace engine
