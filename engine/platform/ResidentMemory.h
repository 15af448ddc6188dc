#pragma once
// How much of the process's memory is resident now, as the system counts it.
namespace engine {

double ResidentMegabytes();

} // namespace engine
