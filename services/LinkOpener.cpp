#include "services/LinkOpener.h"

#include "engine/scene/Log.h"
#include "services/ServicePlugins.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr const char* kPrefix = "LinkOpener:: ";
constexpr std::array<std::string_view, 3> kSchemes{"https://", "market://", "mailto:"};

bool Printable(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > ' ' && u < 0x7f;
    });
}

} // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
    const bool known = std::ranges::any_of(kSchemes, [url](std::string_view scheme) {
        return url.size() > scheme.size() && url.starts_with(scheme);
    });
    return known && Printable(url);
}

bool LinkOpener::IsHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == ':';
    });
}

bool LinkOpener::IsMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos &&
           address.find_first_of("?&#/%") == std::string_view::npos && Printable(address);
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        engine::Log::Error("{}Refusing to open a link that is not a whole https, market or mailto "
                           "link",
                           kPrefix);
        return false;
    }
    const std::shared_ptr<NativePlugin> plugin = ServicePlugins::Native();
    if (!plugin) {
        engine::Log::Error("{}No opener on this platform for {}", kPrefix, url);
        return false;
    }
    plugin->OpenUrl(url);
    return true;
}
