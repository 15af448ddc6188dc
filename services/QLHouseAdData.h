#pragma once
// Settings record "HouseAdSettings": the house-advert feed server and the feed id of each
// platform; a feed's address is the server, "/a/ad/" and the id.
#include "services/SettingsFields.h"

#include <string>

class QLHouseAdData {
public:
    static constexpr const char* kRecordName = "HouseAdSettings";

    static const QLHouseAdData& Instance();
    void Describe(SettingsFields& fields);

    std::string feedServer;
    std::string feedIdAndroid = "79.json/true";
    std::string feedIdIos = "80.json/true";
    std::string feedIdAmazon = "22";
    std::string feedIdWindows = "48";
    std::string feedIdWeb = "31";
    // Desktop has no feed of its own.
    std::string feedIdDesktop;
    bool verboseLogging = false;
};
