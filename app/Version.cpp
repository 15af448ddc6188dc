/*
 * Hands out the CURBSTORM_VERSION macro as a string view for main to print.
 */
#include "app/Version.h"

namespace curbstorm {

std::string_view Version() {
    return CURBSTORM_VERSION;
}

} // namespace curbstorm
