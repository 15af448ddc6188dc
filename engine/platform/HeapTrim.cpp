#include "engine/platform/HeapTrim.h"

#include <malloc.h>

namespace engine {

namespace {
double sinceTrim = 0;
} // namespace

bool HeapTrim::AfterFrame(double seconds) {
    sinceTrim += seconds;
    if (sinceTrim < kSecondsBetweenTrims) {
        return false;
    }
    sinceTrim = 0;
    // At the frame's end the renderer has let its frame's memory go, so all of it can go back.
    malloc_trim(0);
    return true;
}

} // namespace engine
