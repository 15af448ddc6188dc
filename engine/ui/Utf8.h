#pragma once
// UTF-8 to code points. Malformed bytes become U+FFFD each, so that bad text still lays out.
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
// Into `out`, whose storage is kept for the next text.
void DecodeUtf8(std::string_view text, std::u32string& out);
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
