/*
 * Turns a pressed advert's package id, which its adURL field carries, into an escaped store link
 * and opens it.
 */
#include "services/QLHouseAdInterface.h"

#include "engine/scene/Log.h"
#include "services/LinkOpener.h"
#include "services/QLHouseAd.h"

#include <cctype>
#include <fmt/format.h>

std::string QLHouseAdInterface::StoreLink(std::string_view packageId) {
    std::string link = kStoreLinkPrefix;
    for (const char c : packageId) {
        // isalnum is undefined for negative values, hence the unsigned copy. Escaping works byte
        // by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 || c == '.' || c == '_' || c == '-' || c == '~') {
            link += c;
        } else {
            link += fmt::format("%{:02X}", u);
        }
    }
    return link;
}

void QLHouseAdInterface::OpenHouseAdUrl(const std::string& packageId) {
    if (packageId.empty()) {
        engine::Log::Error("QLHouseAdInterface: an advert without a package id opens nothing");
        return;
    }
    const std::string link = StoreLink(packageId);
    engine::Log::Info("OpenAdvert Link = {}", link);
    LinkOpener::Open(link);
}

void QLHouseAd::AdvertPressed() const {
    QLHouseAdInterface::OpenHouseAdUrl(adURL);
}
