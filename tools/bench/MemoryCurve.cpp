/*
 * Builds one line of text from two views of the same process: the allocator's own counts and the
 * kernel's list of mappings. ReadSmaps walks that list, remembers the latest mapping's name and
 * adds its resident size to the matching kind.
 */
#include "tools/bench/MemoryCurve.h"

#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <sstream>

namespace curbstorm {

namespace {

constexpr double kKilobytesAMegabyte = 1024.0;
constexpr double kBytesAMegabyte = 1024.0 * 1024.0;

struct Resident {
    double total = 0;
    double heap = 0;
    double anonymous = 0;
    double files = 0;
    int anonymousMaps = 0;
};

// A mapping's header line: "start-end perms offset dev inode [name]".
std::string MappingName(const std::string& line) {
    std::istringstream fields(line);
    std::string skip;
    for (int i = 0; i < 5; ++i) {
        fields >> skip;
    }
    std::string name;
    fields >> name;
    return name;
}

// An empty name or a bracketed one such as "[stack]" counts as anonymous, anything else as a file.
void Count(Resident& r, const std::string& name, double megabytes) {
    r.total += megabytes;
    if (name == "[heap]") {
        r.heap += megabytes;
    } else if (name.empty() || name[0] == '[') {
        r.anonymous += megabytes;
    } else {
        r.files += megabytes;
    }
}

Resident ReadSmaps() {
    std::ifstream smaps("/proc/self/smaps");
    Resident r;
    std::string line;
    std::string name;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            // For "Rss:   2048 kB", stod skips the spaces and stops at the unit, giving 2048 and
            // so 2.0 MB.
            Count(r, name, std::stod(line.substr(4)) / kKilobytesAMegabyte);
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') != std::string::npos && line.find(':') > line.find(' ')) {
            name = MappingName(line);
            r.anonymousMaps += name.empty() ? 1 : 0;
        }
    }
    return r;
}

} // namespace

std::string MemoryLine(double minutes) {
    // Taken before the mappings are read, so the strings and buffers of that reading are not in
    // the malloc figures.
    const struct mallinfo2 heap = mallinfo2();
    const Resident r = ReadSmaps();
    return fmt::format(
        "memory: {:.1f} min, rss {:.1f}, malloc in use {:.1f} free {:.1f} mmapped "
        "{:.1f}; resident brk heap {:.1f}, anonymous {:.1f} in {} maps, files {:.1f}",
        minutes, r.total, static_cast<double>(heap.uordblks) / kBytesAMegabyte,
        static_cast<double>(heap.fordblks) / kBytesAMegabyte,
        static_cast<double>(heap.hblkhd) / kBytesAMegabyte, r.heap, r.anonymous, r.anonymousMaps,
        r.files);
}

} // namespace curbstorm
