/*
 * Checks what the game tells the attribution service and which store pages it opens, mostly by
 * reading back the desktop journal. Whatever is sent to QLTenjinManager before Create is held,
 * then goes out behind the connection in the order it came. Impression data is built for a given
 * mediator, and that mediator decides the keys of its JSON. The last test covers QLNativeManager,
 * which opens a page only for a well-formed package id.
 */
#include "ServiceFixture.h"
#include "engine/scene/World.h"
#include "services/QLNativeManager.h"
#include "services/QLTenjinManager.h"

using namespace services_test;

namespace {

std::vector<std::string> Keys(const std::string& json) {
    std::vector<std::string> keys;
    // The ordered kind of JSON keeps the keys as they were written. The default kind sorts them,
    // and the comparison of their order would be lost.
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json);
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace

TEST(Attribution, KeepsEventsUntilCreateThenSendsThemInOrder) {
    TempFolder folder;
    // The key holds a marker that the last check looks for in the journal, where it must not
    // appear.
    folder.Write("settings.json", R"({"TenjinSettings": {"androidKey": "K3Y-never-written"}})");
    Launch(folder.path(), [&] {
        DesktopServices::Start(engine::DataFolder::Main());
        QLTenjinManager::SendEvent("RunStarted5");
        QLTenjinManager::SendEvent("TutorialComplete");
        QLTenjinManager::SendAdImpressionData(
            QLPaidAdImpressionData::CreateDataForAdMob(2, 1500, "EUR", "unit-1", "adapter"));
        // The impression waits in the same list as the two events, hence 3, and later keeps its
        // place behind them.
        EXPECT_EQ(QLTenjinManager::Instance().PendingCount(), 3u);
        EXPECT_FALSE(QLTenjinManager::Instance().Connected());

        QLTenjinManager::Create();
        // This update and the return from pause below together add one consentUpdate and two more
        // connects to the journal.
        QLTenjinManager::UpdateAfterCmp();
        engine::World::Get().NotifyPause(true);
        engine::World::Get().NotifyPause(false);
        DesktopServices::Stop();

        const std::vector<Json> lines = Journal(folder.path(), "attribution");
        std::vector<std::string> types;
        types.reserve(lines.size());
        for (const Json& line : lines) {
            types.push_back(line["type"].get<std::string>() + ":" + line.value("name", ""));
        }
        EXPECT_EQ(types, (std::vector<std::string>{
                             "connect:", "event:RunStarted5", "event:TutorialComplete",
                             "impression:", "consentUpdate:", "connect:", "connect:"}));
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0]["appStore"], "googleplay");
        EXPECT_EQ(lines[3]["mediator"], "AdMob");
        EXPECT_EQ(lines[3]["data"]["value_micros"], 1500);
        // The precision given as the number 2 is written as text, while the micros stay a number.
        EXPECT_EQ(lines[3]["data"]["precision_type"], "2");
        EXPECT_EQ(folder.Read(EventJournal::kFileName).find("K3Y"), std::string::npos);
    });
}

TEST(Attribution, WritesEachMediatorsImpressionInItsOwnForm) {
    using Mediator = QLPaidAdImpressionData::MediatorPlugin;
    const std::pair<Mediator, std::vector<std::string>> forms[] = {
        {Mediator::AdMob,
         {"currency_code", "ad_unit_id", "response_id", "precision_type",
          "mediation_adapter_class_name", "value_micros"}},
        {Mediator::AppLovinMax,
         {"creative_id", "placement", "format", "country", "ad_revenue_currency",
          "network_placement", "revenue_precision", "ad_unit_id", "revenue", "network_name"}},
        {Mediator::UnityLevelPlay,
         {"placement", "country", "precision", "ad_unit", "revenue", "ad_network"}},
    };
    for (const auto& [mediator, keys] : forms) {
        const auto data =
            QLPaidAdImpressionData::CreateDataForMediator(mediator, "exact", 0.25, "unit", "net");
        // Compares whole lists, so a missing key, an extra one or a changed order fails.
        EXPECT_EQ(Keys(QLTenjinManager::ImpressionJson(data)), keys);
    }
    const auto admob = QLPaidAdImpressionData::CreateDataForAdMob(1, 2'500'000, "USD", "u", "s");
    // AdMob amounts come in millionths: 2,500,000 / 1,000,000 = 2.5.
    EXPECT_DOUBLE_EQ(admob.value, 2.5);
    const auto other = QLPaidAdImpressionData::CreateDataForMediator(Mediator::AppLovinMax,
                                                                     "estimated", 0.75, "u", "s");
    // For the other mediators the conversion runs the opposite way: the word "estimated" becomes
    // 1, 0.75 becomes 750,000 micros, and the currency is USD though none was passed.
    EXPECT_EQ(other.precision, 1);
    EXPECT_EQ(other.valueMicros, 750'000);
    EXPECT_EQ(other.currency, "USD");
}

TEST(StoreLinks, OpenThisGamesPageAndRefuseMalformedPackageIds) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        LogCapture log;
        DesktopServices::Start(engine::DataFolder::Main());
        QLNativeManager::OpenStoreToRate();
        QLNativeManager::OpenStoreToApp("com.example.other_game2");
        // An id has to be names joined by single dots, each part present and the first not
        // starting with a digit. "com.example&x=1" would otherwise add a parameter to the link.
        // Each of the six must be refused with one message.
        for (const char* bad : {"", "com.example&x=1", "com..example", "com.example/../x",
                                "1com.example", "com.example."}) {
            QLNativeManager::OpenStoreToApp(bad);
        }
        EXPECT_EQ(log.Count("Refusing to open a store page"), 6);
        EXPECT_FALSE(QLNativeManager::CheckAppInstallation("com.example.other_game2"));
        DesktopServices::Stop();
        std::vector<std::string> urls;
        for (const Json& line : Journal(folder.path(), "native")) {
            urls.push_back(line["url"]);
        }
        // Just the two good calls left a line, so a refused id never reaches the service. An
        // underscore or a later digit, as in other_game2, is allowed.
        EXPECT_EQ(urls, (std::vector<std::string>{"market://details?id=com.quenlow.curbstorm",
                                                  "market://details?id=com.example.other_game2"}));
    });
}
