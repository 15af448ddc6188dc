/*
 * Fills a set of service identifiers from one settings record. FromSettingsText starts from the
 * defaults and passes Describe to a SettingsReader, which overwrites the fields the text provides.
 * Describe sends each store through the same DescribeStore, then names the fields they share.
 */
#include "services/legacy/QLAppConstants.h"

#include "services/SettingsReader.h"

#include <fmt/format.h>

QLAppConstants QLAppConstants::FromSettingsText(std::string_view text) {
    QLAppConstants constants;
    SettingsReader reader(text, "settings.json");
    reader.ReadRecord(kRecordName, [&](SettingsFields& f) { constants.Describe(f); });
    return constants;
}

void QLAppConstants::Describe(SettingsFields& fields) {
    DescribeStore(fields, "Android", Android);
    DescribeStore(fields, "Ios", Ios);
    DescribeStore(fields, "Amazon", Amazon);
    fields.Text("socialAppId", socialAppId);
    fields.Text("socialPageId", socialPageId);
    fields.Address("backendAddress", backendAddress);
    fields.Address("redirectLink", redirectLink);
    fields.Integer("preferredPictureSize", preferredPictureSize);
}

void QLAppConstants::DescribeStore(SettingsFields& fields, std::string_view store, Store& values) {
    // The store's name comes last, so storeLink for Ios is read from "storeLinkIos". The string
    // made here lives until the call it is passed to returns.
    const auto key = [store](std::string_view name) { return fmt::format("{}{}", name, store); };
    fields.Secret(key("advertAppKey"), values.advertAppKey);
    fields.Text(key("advertZoneId"), values.advertZoneId);
    fields.Text(key("advertUnitId"), values.advertUnitId);
    fields.Text(key("analyticsPropertyId"), values.analyticsPropertyId);
    fields.Text(key("appStoreId"), values.appStoreId);
    fields.Text(key("packageName"), values.packageName);
    fields.Address(key("storeLink"), values.storeLink);
    fields.Address(key("houseAdLink"), values.houseAdLink);
}
