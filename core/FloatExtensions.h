#pragma once
// Floats of the level data, written with '.' as the decimal separator.
#include <string_view>

class FloatExtensions {
public:
    // Throws std::invalid_argument naming the text when it is no finite 32-bit number.
    static float FloatForeignCharacterParse(std::string_view text);
};
