#pragma once
// The entry point of every fuzz target, and the helpers they share. Each target file defines
// LLVMFuzzerTestOneInput; the fuzz preset links it with libFuzzer, the other builds with
// Replay.cpp, which runs the seeds and a fixed number of mutations of them.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace curbstorm::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Inputs of two documents hold both, split at the first NUL byte; without one the second is empty.
inline std::pair<std::string_view, std::string_view> SplitPair(std::string_view text) {
    const size_t cut = text.find('\0');
    if (cut == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, cut), text.substr(cut + 1)};
}

// Mutes the log for a target whose inputs are meant to be refused loudly.
void QuietLog();

} // namespace curbstorm::fuzz
