#pragma once
// One house advert of the feed: where its picture comes from, the store package it advertises,
// the slots it serves, and the picture once it has arrived.
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"

#include <cstdint>
#include <memory>
#include <string>

class QLHouseAd {
public:
    bool HD = false;
    bool active = false;
    bool defaultAd = false;
    int32_t updateTime = 0;
    float x = 0;
    float y = 0;
    std::string slotId;
    std::string adURL;
    std::string imageURL;
    std::shared_ptr<engine::Texture> image;

    // Failed picture fetches and when the next may start: each failure waits longer.
    int32_t imageFailures = 0;
    engine::Clock::TimePoint nextImageAttempt{};

    // Opens the advertised game's store page.
    void AdvertPressed() const;
};
