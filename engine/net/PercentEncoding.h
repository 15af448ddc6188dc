#pragma once
// A value for a URL's query: every byte but the unreserved ones percent-encoded, so that a value
// holding "&", "=" or "#" stays one value.
#include <string>
#include <string_view>

namespace engine {

std::string PercentEncoded(std::string_view text);

} // namespace engine
