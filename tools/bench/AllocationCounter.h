#pragma once
// Allocations made through operator new since the process began.
#include <cstdint>

namespace curbstorm {
uint64_t AllocationCount();
}
