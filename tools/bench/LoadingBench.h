#pragma once
// curbstorm-bench --loading: the game launched as a player launches it, in real time with a window
// of 540 x 960, from the loading scene to the hub and into the first run (or, with --editor, from
// the editor into its test run). Slow frames go to standard error, the timeline as JSON to
// standard output.
#include "tools/bench/BenchOptions.h"

namespace curbstorm {

class LoadingBench {
public:
    static int Run(const BenchOptions& options);
};

} // namespace curbstorm
