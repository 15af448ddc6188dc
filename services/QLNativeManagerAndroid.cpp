/*
 * Opens store pages and looks up installed apps through the platform's native plug-in. Both paths
 * pass the package id through IsValidPackageId before the plug-in sees it, and both accept that
 * there may be no plug-in. Problems are logged, not returned: a store page that cannot be opened
 * is simply not opened.
 */
#include "services/QLNativeManagerAndroid.h"

#include "engine/scene/Log.h"
#include "services/QLNativeManagerData.h"
#include "services/ServicePlugins.h"

#include <cctype>

namespace {

constexpr const char* kPrefix = "QLNativeManager:: ";

bool IsNameStart(char c) {
    // The cast matters: std::isalpha is undefined for a negative char, which bytes above 127 are
    // where char is signed.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

} // namespace

void QLNativeManagerAndroid::Create() {
    Verbose("Create");
}

void QLNativeManagerAndroid::OpenStoreToRate() {
    Verbose("Opening Store to rate");
    OpenStorePage(QLNativeManagerData::Instance().androidPackageId);
}

void QLNativeManagerAndroid::OpenStoreToApp(const std::string& packageId) {
    Verbose("Open store to app '" + packageId + "'");
    OpenStorePage(packageId);
}

bool QLNativeManagerAndroid::CheckAppInstallation(const std::string& packageId) {
    const std::shared_ptr<NativePlugin> plugin = ServicePlugins::Native();
    bool installed = false;
    try {
        // The order counts: the id is checked first and the plug-in pointer before its use. A
        // malformed id, no plug-in and a std::exception all end as false.
        installed = IsValidPackageId(packageId) && plugin && plugin->HasLaunchIntent(packageId);
    } catch (const std::exception& e) {
        engine::Log::Error("{}CheckAppInstallation failed: {}", kPrefix, e.what());
    }
    Verbose("Is app '" + packageId + "' installed on this device? " + (installed ? "Yes" : "No"));
    return installed;
}

bool QLNativeManagerAndroid::IsValidPackageId(const std::string& packageId) {
    // True while the next character must begin a name, so at the start and after each dot.
    // "com.a1" passes; "1a" fails at '1' and "a..b" at the second dot.
    bool atNameStart = true;
    for (const char c : packageId) {
        if (c == '.' && !atNameStart) {
            atNameStart = true;
        } else if (atNameStart ? IsNameStart(c) : IsNameChar(c)) {
            atNameStart = false;
        } else {
            return false;
        }
    }
    // A name still awaited at the end means a trailing dot, as in "a.". A single name without
    // dots, such as "com", is accepted.
    return !packageId.empty() && !atNameStart;
}

void QLNativeManagerAndroid::OpenStorePage(const std::string& packageId) {
    if (!IsValidPackageId(packageId)) {
        engine::Log::Error("{}Refusing to open a store page for a malformed package id", kPrefix);
        return;
    }
    const std::shared_ptr<NativePlugin> plugin = ServicePlugins::Native();
    if (!plugin) {
        engine::Log::Error("{}No native plug-in on this platform to open a store page", kPrefix);
        return;
    }
    plugin->OpenUrl(kStoreLinkPrefix + packageId);
}

void QLNativeManagerAndroid::Verbose(const std::string& message) {
    if (QLNativeManagerData::Instance().verboseLogging) {
        engine::Log::Info("{}{}", kPrefix, message);
    }
}
