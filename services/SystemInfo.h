#pragma once
// What the device tells about itself, for the device-info analytics event.
#include <cstdint>
#include <string>

class SystemInfo {
public:
    static constexpr const char* kUnknown = "Unknown";

    static std::string ProcessorType();
    // The engine does not name its graphics device to the game: kUnknown.
    static std::string GraphicsDeviceName();
    // Megabytes of memory in the machine; 0 when it cannot tell.
    static int64_t SystemMemorySize();
};
