/*
 * Gives access to the one settings record that ServiceSettings holds, and ties each field to its
 * key there, the server as an address and the ids as plain text.
 */
#include "services/QLHouseAdData.h"

#include "services/ServiceSettings.h"

const QLHouseAdData& QLHouseAdData::Instance() {
    return ServiceSettings::HouseAds();
}

void QLHouseAdData::Describe(SettingsFields& fields) {
    fields.Address("feedServer", feedServer);
    fields.Text("feedIdAndroid", feedIdAndroid);
    fields.Text("feedIdIos", feedIdIos);
    fields.Text("feedIdAmazon", feedIdAmazon);
    fields.Text("feedIdWindows", feedIdWindows);
    fields.Text("feedIdWeb", feedIdWeb);
    fields.Text("feedIdDesktop", feedIdDesktop);
    fields.Flag("verboseLogging", verboseLogging);
}
