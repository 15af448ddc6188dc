#pragma once
// A named place that shows house adverts: the adverts whose slot ids name it, served from the
// last listed to the first, round robin.
#include "services/QLHouseAd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLHouseAdSlot {
public:
    std::string Name;
    std::shared_ptr<QLHouseAd> DefaultAdvert;
    int32_t m_CurrentIndex = 0;
    std::vector<std::shared_ptr<QLHouseAd>> m_AdList;

    // The next advert, or none when the slot is empty.
    std::shared_ptr<QLHouseAd> Next();
};
