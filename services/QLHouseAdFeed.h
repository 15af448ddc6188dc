#pragma once
// Reads the house-advert feed: an XML document whose `ad` elements are the adverts. A reply that
// is not such a document is no feed at all; an advert whose numbers cannot be read is left out.
#include "services/QLHouseAd.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QLHouseAdFeed {
public:
    // The adverts in document order; none when the text is not a feed.
    static std::optional<std::vector<std::shared_ptr<QLHouseAd>>> Parse(std::string_view text);
    // Merges parsed adverts into a list: an advert of a known slot id replaces the old one only
    // when its update time differs (the old one keeps its picture otherwise); others are added.
    static void Merge(std::vector<std::shared_ptr<QLHouseAd>>& list,
                      const std::vector<std::shared_ptr<QLHouseAd>>& parsed);
};
