/*
 * Turns the feed's XML text into adverts and folds them into a list that the caller owns. Parse
 * hands each advert element to Read, which refuses one with malformed numbers; Merge then matches
 * adverts by slot id. Neither keeps state between calls, so a caller can parse first and decide
 * afterwards whether to merge.
 */
#include "services/QLHouseAdFeed.h"

#include "engine/scene/Log.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace {

constexpr const char* kPrefix = "QLHouseAdManager: ";

// The whole text has to be the number: "12" gives 12, while "12a", " 12", an overflowing value and
// a missing attribute, which reads as "", give nothing.
std::optional<int32_t> WholeNumber(const pugi::xml_node& ad, const char* name) {
    const std::string_view text = ad.attribute(name).value();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> Decimal(const pugi::xml_node& ad, const char* name) {
    const std::string_view text = ad.attribute(name).value();
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so a finite value has to be asked for separately.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::shared_ptr<QLHouseAd> Read(const pugi::xml_node& ad) {
    const std::optional<int32_t> updateTime = WholeNumber(ad, "updatetime");
    const std::optional<float> x = Decimal(ad, "x");
    const std::optional<float> y = Decimal(ad, "y");
    if (!updateTime || !x || !y) {
        engine::Log::Warning("{}Skipping an advert of slot '{}' whose numbers cannot be read",
                             kPrefix, ad.attribute("slotid").value());
        return nullptr;
    }
    auto advert = std::make_shared<QLHouseAd>();
    advert->updateTime = *updateTime;
    advert->x = *x;
    advert->y = *y;
    advert->slotId = ad.attribute("slotid").value();
    advert->adURL = ad.attribute("adurl").value();
    advert->imageURL = ad.attribute("imgurl").value();
    advert->HD = std::string_view(ad.attribute("hd").value()) == "true";
    advert->active = std::string_view(ad.attribute("active").value()) == "1";
    return advert;
}

} // namespace

std::optional<std::vector<std::shared_ptr<QLHouseAd>>> QLHouseAdFeed::Parse(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    bool feed = false;
    std::vector<std::shared_ptr<QLHouseAd>> adverts;
    for (const pugi::xpath_node& found : document.select_nodes("//container | //ad")) {
        // A container without adverts still counts as a feed, so the caller gets an empty list and
        // not a refusal.
        feed = true;
        const pugi::xml_node node = found.node();
        if (std::string_view(node.name()) != "ad") {
            continue;
        }
        if (std::shared_ptr<QLHouseAd> advert = Read(node)) {
            adverts.push_back(std::move(advert));
        }
    }
    if (!feed) {
        return std::nullopt;
    }
    return adverts;
}

// Replacing swaps the pointer in place, so the advert keeps its position and holders of the old
// pointer keep the old advert. Any different update time replaces, even a lower one. Known adverts
// that the new feed lacks stay in the list.
void QLHouseAdFeed::Merge(std::vector<std::shared_ptr<QLHouseAd>>& list,
                          const std::vector<std::shared_ptr<QLHouseAd>>& parsed) {
    for (const std::shared_ptr<QLHouseAd>& advert : parsed) {
        bool found = false;
        for (std::shared_ptr<QLHouseAd>& known : list) {
            if (known->slotId == advert->slotId) {
                if (known->updateTime != advert->updateTime) {
                    known = advert;
                }
                found = true;
                break;
            }
        }
        if (!found) {
            list.push_back(advert);
        }
    }
}
