#pragma once
// The device's language by its English name ("English", "French", ...), from the locale the
// process was started with; "Unknown" when it says none.
#include <string>

class SystemLanguage {
public:
    static std::string Name();
};
