/*
 * Asks Linux for the processor's name and the memory size, with fixed answers where it cannot
 * tell.
 */
#include "services/SystemInfo.h"

#include <fstream>
#include <unistd.h>

namespace {

constexpr const char* kCpuInfo = "/proc/cpuinfo";
constexpr const char* kModelName = "model name";
constexpr int64_t kBytesPerMegabyte = 1024 * 1024;

} // namespace

std::string SystemInfo::ProcessorType() {
    std::ifstream file(kCpuInfo);
    std::string line;
    while (std::getline(file, line)) {
        // The first matching line is enough, as the file repeats it for each logical processor.
        const size_t colon = line.find(':');
        if (line.starts_with(kModelName) && colon != std::string::npos) {
            const size_t start = line.find_first_not_of(' ', colon + 1);
            return start == std::string::npos ? kUnknown : line.substr(start);
        }
    }
    return kUnknown;
}

std::string SystemInfo::GraphicsDeviceName() {
    return kUnknown;
}

int64_t SystemInfo::SystemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying: 4194304 pages of 4096 bytes give 17179869184, past 32 bits, and
    // then 16384 megabytes.
    return static_cast<int64_t>(pages) * pageSize / kBytesPerMegabyte;
}
