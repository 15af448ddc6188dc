/*
 * Forwards network messages and exception dumps to the global QLDebug; without the leading :: the
 * name would mean this class itself.
 */
#include "core/legacy/QLSharedScripts/QLDebug.h"

#include "core/QLDebug.h"

namespace QLSharedScripts {

void QLDebug::LogNetworkAction(std::string_view output, bool error) {
    ::QLDebug::LogNetworkAction(output, error);
}

void QLDebug::DumpException(const std::exception& exception) {
    ::QLDebug::DumpException(exception, ::QLDebug::DetailStyle::RepeatedMessage);
}

} // namespace QLSharedScripts
