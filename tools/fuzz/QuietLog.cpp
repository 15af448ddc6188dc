/*
 * Turns the log's console output off once, through a static that later calls find already set.
 */
#include "engine/scene/Log.h"
#include "tools/fuzz/FuzzInput.h"

namespace curbstorm::fuzz {

void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

} // namespace curbstorm::fuzz
