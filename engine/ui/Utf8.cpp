/*
 * Converts between UTF-8 bytes and code points. Decoding walks the text with one index that
 * DecodeOne moves forward by at least one byte per call, so the loop ends on malformed input too,
 * each bad sequence giving a replacement character. Encoding picks one to four bytes by the size
 * of the code point.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

int SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards cannot start a sequence.
    return 0;
}

// Smallest code point that needs each length, indexed by length; anything lower was written with
// too many bytes.
constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};

// One code point from `text` at `i`, advancing `i`; U+FFFD for a malformed sequence.
char32_t DecodeOne(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    // A sequence cut off by the end of the text skips just its lead, so E2 82 at the end gives two
    // replacements.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return kReplacementCharacter;
    }
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence so that it is decoded afresh: E2 41 gives
            // a replacement and then 'A'.
            i += k;
            return kReplacementCharacter;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += length;
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // The whole sequence is already consumed here, so the overlong pair C0 80 gives one
    // replacement, not two.
    if (cp < kMinimum[length] || cp > 0x10FFFF || surrogate) {
        return kReplacementCharacter;
    }
    return cp;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // Each code point takes at least one byte, so the byte count is always room enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        out.push_back(DecodeOne(text, i));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace engine
