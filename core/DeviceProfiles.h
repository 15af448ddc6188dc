#pragma once
// Known device models with their density and performance class.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class DeviceProfiles {
public:
    struct Device {
        std::string Name;
        float DPI = 0;
        bool IsDeviceHighEnd = false;
        bool ThrottleLowFrameRate = false;
    };

    static const std::array<Device, 7>& Profiles();
    // The model this machine reports; empty when it reports none.
    static std::string DeviceModel();
    // Physical memory in MB; 0 when it cannot be told.
    static int64_t SystemMemoryMegabytes();

    // The profile's density, else the screen's.
    static float GetDeviceDPI();
    static float GetDeviceDPI(std::string_view model);
    static bool IsCurrentDeviceHighEnd();
    static bool IsCurrentDeviceRequiringFPSThrottle();

private:
    static const Device* Find(std::string_view model);
};
