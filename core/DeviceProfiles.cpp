/*
 * Looks up the machine's model by exact name in a fixed table and answers density and performance
 * questions from the row found. The table is built once, but the model is read from the system
 * again for each question.
 */
#include "core/DeviceProfiles.h"

#include "engine/scene/Screen.h"

#include <fstream>
#include <unistd.h>

namespace {
// Where Linux names the machine's model.
constexpr const char* kModelFile = "/sys/class/dmi/id/product_name";
constexpr int64_t kBytesPerMegabyte = 1024 * 1024;
} // namespace

const std::array<DeviceProfiles::Device, 7>& DeviceProfiles::Profiles() {
    static const std::array<Device, 7> profiles{{
        {"Macmini5,1", 0, true, false},
        {"asus Nexus 7", 75, true, false},
        {"Sony Ericsson ST25i", 282.622f, false, false},
        {"samsung GT-I9000", 235.3703f, false, false},
        {"motorola MotoA953", 144, false, true},
        {"samsung GT-I9300", 200, true, false},
        {"samsung GT-I9100", 300, true, false},
    }};
    return profiles;
}

std::string DeviceProfiles::DeviceModel() {
    std::ifstream file(kModelFile);
    std::string model;
    // If the file does not open, the string stays empty. getline drops the line end, which would
    // otherwise spoil the exact match in Find.
    std::getline(file, model);
    return model;
}

int64_t DeviceProfiles::SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it cannot tell.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying: 2097152 pages of 4096 bytes make 8192 MB.
    return static_cast<int64_t>(pages) * pageSize / kBytesPerMegabyte;
}

// The pointer refers to the static table, so it stays valid.
const DeviceProfiles::Device* DeviceProfiles::Find(std::string_view model) {
    for (const Device& device : Profiles()) {
        if (device.Name == model) {
            return &device;
        }
    }
    return nullptr;
}

float DeviceProfiles::GetDeviceDPI() {
    return GetDeviceDPI(DeviceModel());
}

float DeviceProfiles::GetDeviceDPI(std::string_view model) {
    const Device* device = Find(model);
    return device ? device->DPI : engine::Screen::Dpi();
}

// An unknown model counts as not high-end, and below as needing no throttle.
bool DeviceProfiles::IsCurrentDeviceHighEnd() {
    const Device* device = Find(DeviceModel());
    return device && device->IsDeviceHighEnd;
}

bool DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle() {
    const Device* device = Find(DeviceModel());
    return device && device->ThrottleLowFrameRate;
}
