#pragma once
// The program's name and version, as --version prints them.
#include <string_view>

namespace curbstorm {

inline constexpr std::string_view kProgramName = "curbstorm";
inline constexpr std::string_view kTitle = "Curbstorm";

std::string_view Version();

} // namespace curbstorm
