#pragma once
// Numbers as the screens write them.
#include <cstdint>
#include <string>

class NumberFormat {
public:
    // "N0": rounded to a whole number (halves away from zero), thousands separated by commas,
    // as the game's culture writes it: 1234567.5 is "1,234,568".
    static std::string N0(double value);
    // A plain integer, without separators.
    static std::string Plain(int64_t value);
};
