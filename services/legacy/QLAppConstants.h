#pragma once
// Identifiers of outside services for each store, from the settings record "AppConstants". Nothing
// reads them; they are settings so that no key is built into the program.
#include "services/SettingsFields.h"

#include <cstdint>
#include <string>
#include <string_view>

class QLAppConstants {
public:
    static constexpr const char* kRecordName = "AppConstants";

    struct Store {
        std::string advertAppKey; // secret
        std::string advertZoneId;
        std::string advertUnitId;
        std::string analyticsPropertyId;
        std::string appStoreId;
        std::string packageName;
        std::string storeLink;
        std::string houseAdLink;
    };

    // The record as read from a settings text; defaults where it says nothing.
    static QLAppConstants FromSettingsText(std::string_view text);
    void Describe(SettingsFields& fields);

    Store Android;
    Store Ios;
    Store Amazon;
    std::string socialAppId;
    std::string socialPageId;
    std::string backendAddress;
    std::string redirectLink;
    int32_t preferredPictureSize = 0;

private:
    static void DescribeStore(SettingsFields& fields, std::string_view store, Store& values);
};
