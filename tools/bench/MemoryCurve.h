#pragma once
// Where the process's memory is, for a curve of a long run: the malloc heap as malloc sees it, and
// resident memory by kind of mapping, so that our allocations and the driver's can be told apart.
#include <string>

namespace curbstorm {

// One line: minutes, resident total, the heap's bytes in use and free, and resident memory in the
// brk heap, in anonymous mappings (with their count) and in mapped files, all in megabytes.
std::string MemoryLine(double minutes);

} // namespace curbstorm
