/*
 * Multiplies the resident page count, statm's second field, by the page size; an unreadable file
 * leaves the count at 0.
 */
#include "engine/platform/ResidentMemory.h"

#include <fstream>
#include <unistd.h>

namespace engine {

namespace {
constexpr double kMegabyte = 1024.0 * 1024.0;
} // namespace

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

} // namespace engine
