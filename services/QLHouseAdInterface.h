#pragma once
// Where a pressed house advert leads: the advertised game's store page.
#include <string>
#include <string_view>

class QLHouseAdInterface {
public:
    static constexpr const char* kStoreLinkPrefix = "market://details?id=";

    static void OpenHouseAdUrl(const std::string& packageId);
    static void OpenMoreGamesPage() {}
    // The store link of a package id, every character but letters, digits, '.', '_', '-' and
    // '~' percent-escaped, so that a feed cannot add to the link's query.
    static std::string StoreLink(std::string_view packageId);
};
