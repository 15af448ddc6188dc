/*
 * Checks how the service settings are read from JSON into static records, how mistakes are
 * reported, and that docs/settings.md agrees with the code. Texts go through LoadText or, as a
 * file, through Load. Both return a list of problems, and the values are then read from the
 * records' instances. These tests do not use Launch, so the records are shared by the tests that
 * run in one process. The checks for defaults therefore rely on each load resetting what an
 * earlier one set.
 */
#include "ServiceFixture.h"

#include <set>

using namespace services_test;

namespace {

// Joins the messages so that a test can search them at once and print them when it fails.
std::string Messages(const std::vector<SettingsProblem>& problems) {
    std::string text;
    for (const SettingsProblem& p : problems) {
        text += p.message + "\n";
    }
    return text;
}

// Every record's keys, as the records name them.
class KeyCollector final : public SettingsFields {
public:
    // Must be set before a record is described, because Add puts it in front of each key.
    std::string record;
    std::set<std::string> keys;

    // The value passed by reference is left alone here and in the methods below, so collecting the
    // keys changes no setting.
    void Text(std::string_view key, std::string&) override { Add(key); }
    void Secret(std::string_view key, std::string&) override { Add(key); }
    void Address(std::string_view key, std::string&) override { Add(key); }
    void Flag(std::string_view key, bool&) override { Add(key); }
    void Integer(std::string_view key, int32_t&) override { Add(key); }
    void TextList(std::string_view key, std::vector<std::string>&) override { Add(key); }

protected:
    void ChoiceValue(std::string_view key, int32_t&, std::span<const SettingsChoice>) override {
        Add(key);
    }

private:
    // The record's name keeps equal keys apart: "TenjinSettings.verboseLogging" and
    // "FirebaseSettings.verboseLogging" are two entries in the set.
    void Add(std::string_view key) { keys.insert(record + "." + std::string(key)); }
};

std::set<std::string> AllKeys() {
    KeyCollector collector;
    // Names the record first and then has it describe its fields to the collector, one call a key.
    ServiceSettings::ForEachRecord([&](std::string_view name, const auto& describe) {
        collector.record = std::string(name);
        describe(collector);
    });
    return collector.keys;
}

// Climbs from the working directory, so the tests can start in a build folder below the project.
// Gives an empty path if no folder on the way up has the document.
std::filesystem::path SettingsDoc() {
    for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "docs/settings.md")) {
            return dir / "docs/settings.md";
        }
        // The root is its own parent, so without this check the loop would never end there.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return {};
}

// The example settings file of the document: its first ```json block.
std::string DocExample(const std::string& doc) {
    const size_t start = doc.find("```json\n");
    // The search starts 8 characters on, past the opening fence and its line end, so that fence is
    // not taken for the closing one.
    const size_t end = doc.find("```", start + 8);
    // If there is no such block, start + 8 has wrapped round and end means nothing, so start is
    // tested before either is used.
    return start == std::string::npos ? "" : doc.substr(start + 8, end - start - 8);
}

} // namespace

TEST(ServiceSettings, MissingFileGivesWorkingDefaults) {
    TempFolder folder;
    // A missing file is no problem to report. The last check of this test makes sure that loading
    // does not create one either.
    EXPECT_TRUE(ServiceSettings::Load(engine::DataFolder(folder.path())).empty());
    EXPECT_EQ(QLBaseDefaults::GetDefaultUserAge(), 13);
    EXPECT_TRUE(QLFirebaseData::Instance().triggerHardwareEvent);
    EXPECT_TRUE(QLFirebaseData::Instance().remoteConfigAddress.empty());
    EXPECT_TRUE(QLAdMobData::Instance().useTestAds);
    EXPECT_EQ(QLAdMobData::Instance().bannerAdPosition, QLBannerAdPosition::Bottom);
    EXPECT_EQ(QLNativeManagerData::Instance().androidPackageId, "com.quenlow.curbstorm");
    EXPECT_EQ(QLHouseAdData::Instance().feedIdAndroid, "79.json/true");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / ServiceSettings::kFileName));
}

TEST(ServiceSettings, ReadsEveryKindOfValue) {
    // One load covers a choice by name, a list of texts, whole numbers, a flag, an address and a
    // secret. The values differ from the defaults checked above where both tests read them, so a
    // setting that was skipped would show.
    const auto problems = ServiceSettings::LoadText(R"({
        "AdMobSettings": {"bannerAdPosition": "TopLeft", "testDeviceIds": ["a", "b"],
                          "customBannerWidthInPixels": 480, "useTestAds": false},
        "ConsentManagementSettings": {"debugGeography": "RegulatedUsaState"},
        "FirebaseSettings": {"remoteConfigAddress": "https://config.example/remote"},
        "LevelServerSettings": {"accessToken": "t0k3n"},
        "BaseDefaults": {"defaultUserAge": 16}
    })");
    EXPECT_TRUE(problems.empty()) << Messages(problems);
    EXPECT_EQ(QLAdMobData::Instance().bannerAdPosition, QLBannerAdPosition::TopLeft);
    EXPECT_EQ(QLAdMobData::Instance().testDeviceIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(QLAdMobData::Instance().customBannerWidthInPixels, 480);
    EXPECT_FALSE(QLAdMobData::Instance().useTestAds);
    EXPECT_EQ(QLConsentManagementData::Instance().debugGeography,
              QLConsentDebugGeography::RegulatedUsaState);
    EXPECT_EQ(QLFirebaseData::Instance().remoteConfigAddress, "https://config.example/remote");
    EXPECT_EQ(QLLevelServerData::Instance().accessToken, "t0k3n");
    EXPECT_EQ(QLBaseDefaults::GetDefaultUserAge(), 16);
}

struct BadFile {
    const char* name;
    const char* text;
    const char* message;     // a part of the problem's text
    const char* mustNotShow; // what no message may contain
};

// Gives failed cases a readable name instead of the bytes of four pointers.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

class ServiceSettingsErrors : public testing::TestWithParam<BadFile> {};

TEST_P(ServiceSettingsErrors, NameThePlaceAndKeepTheRestOfTheFile) {
    const BadFile& bad = GetParam();
    const std::string text =
        std::string("{\n  \"TenjinSettings\": {\"verboseLogging\": true},\n") + bad.text + "\n}";
    const auto problems = ServiceSettings::LoadText(text);
    const std::string messages = Messages(problems);
    EXPECT_NE(messages.find(bad.message), std::string::npos) << messages;
    // Set where the value could be private, such as a token or a path. The message may name the
    // key and the kind of value found, but must not quote the value.
    if (bad.mustNotShow) {
        EXPECT_EQ(messages.find(bad.mustNotShow), std::string::npos) << messages;
    }
    // The good record next to the bad one is still read.
    EXPECT_TRUE(QLTenjinData::Instance().verboseLogging) << messages;
    // A setting with a bad value falls back to its default. In the cases that do not touch these
    // settings, the checks show that the error changed nothing else.
    EXPECT_EQ(QLBaseDefaults::GetDefaultUserAge(), 13);
    EXPECT_TRUE(QLFirebaseData::Instance().remoteConfigAddress.empty());
    EXPECT_EQ(QLConsentManagementData::Instance().debugGeography,
              QLConsentDebugGeography::Disabled);
}

// Places are line and column, counted from 1, and point at the opening quote of the key. For
// BaseDefaults, two spaces, the quoted name, the colon, a space and the brace take 19 columns, so
// "defaultUserAge" stands at 3:20. The address case has a line break of its own, which moves its
// key to 4:5. 3000000000 is a whole number but does not fit the 32-bit setting, whose largest
// value is 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceSettingsErrors,
    testing::Values(
        BadFile{"WrongType", "  \"BaseDefaults\": {\"defaultUserAge\": \"twelve\"}",
                "settings.json:3:20: BaseDefaults.defaultUserAge: expected a whole number",
                nullptr},
        BadFile{"OutOfRange", "  \"BaseDefaults\": {\"defaultUserAge\": 3000000000}",
                "settings.json:3:20: BaseDefaults.defaultUserAge", nullptr},
        BadFile{"NotAWebAddress",
                "  \"FirebaseSettings\": {\n    \"remoteConfigAddress\": \"file:///etc/passwd\"}",
                "settings.json:4:5: FirebaseSettings.remoteConfigAddress: expected an http:// or "
                "https:// address",
                "/etc/passwd"},
        BadFile{"UnknownChoice", "  \"ConsentManagementSettings\": {\"debugGeography\": \"Mars\"}",
                "ConsentManagementSettings.debugGeography: expected one of \"Disabled\", \"EEA\", "
                "\"RegulatedUsaState\", \"Other\"",
                nullptr},
        BadFile{"SecretOfTheWrongKind",
                "  \"LevelServerSettings\": {\"accessToken\": [\"hunter2-secret\"]}",
                "settings.json:3:27: LevelServerSettings.accessToken: expected text, found a list",
                "hunter2-secret"},
        BadFile{"RecordNotAnObject", "  \"WebSettings\": \"example.com\"",
                "settings.json:3:3: WebSettings: expected an object of settings", nullptr},
        BadFile{"ListOfNonTexts", "  \"AdMobSettings\": {\"testDeviceIds\": [\"a\", 2]}",
                "AdMobSettings.testDeviceIds: expected a list of texts", nullptr},
        BadFile{"UnknownKey", "  \"NativeSettings\": {\"verbose\": true}",
                "settings.json:3:22: NativeSettings.verbose: unknown key, ignored", nullptr},
        BadFile{"UnknownRecord", "  \"Firebase\": {}",
                "settings.json:3:3: unknown record \"Firebase\", ignored", nullptr}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(ServiceSettings, SyntaxErrorsNameTheirPlaceAndGiveTheDefaults) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\n  \"TenjinSettings\": {\"verboseLogging\": true,}\n}", "settings.json:2:45: "},
        {"{\"TenjinSettings\": {\"verboseLogging\": tru}}", "settings.json:1:"},
        {"", "settings.json:1:"},
        {"[{\"TenjinSettings\": {}}]", "settings.json:1:1: expected one object of named records"},
    };
    for (const Case& c : cases) {
        const std::string messages = Messages(ServiceSettings::LoadText(c.text));
        EXPECT_NE(messages.find(c.message), std::string::npos) << c.text << "\n" << messages;
        EXPECT_NE(messages.find("the defaults are used"), std::string::npos) << messages;
        // The first text holds a valid true before its error, and even that must not reach the
        // record.
        EXPECT_FALSE(QLTenjinData::Instance().verboseLogging);
    }
}

TEST(ServiceSettings, LoadingLeavesTheFileAsItWas) {
    TempFolder folder;
    // Two problems on purpose: a text where a flag belongs, and a record nobody knows. The count
    // of 2 below depends on both.
    const std::string text = "{\"FirebaseSettings\": {\"verboseLogging\": \"yes\"}, \"Mine\": 1}";
    folder.Write(ServiceSettings::kFileName, text);
    const auto before = std::filesystem::last_write_time(folder.path() / "settings.json");
    EXPECT_EQ(ServiceSettings::Load(engine::DataFolder(folder.path())).size(), 2u);
    EXPECT_EQ(folder.Read(ServiceSettings::kFileName), text);
    // The time is compared as well as the text, since writing the same text back would leave the
    // contents equal but change the time.
    EXPECT_EQ(std::filesystem::last_write_time(folder.path() / "settings.json"), before);
}

TEST(ServiceSettings, TheDocumentListsEveryKeyAndItsExampleReadsCleanly) {
    const std::filesystem::path doc = SettingsDoc();
    // Stops the test here, as the rest has nothing to read without the document.
    ASSERT_FALSE(doc.empty()) << "docs/settings.md not found above "
                              << std::filesystem::current_path();
    std::ifstream file(doc);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (const std::string& key : AllKeys()) {
        // Cuts the record's name off, so "BaseDefaults.defaultUserAge" is looked up as
        // `defaultUserAge`. The backticks keep a chance use of the word in a sentence from
        // counting.
        const std::string name = key.substr(key.find('.') + 1);
        EXPECT_NE(text.find("`" + name + "`"), std::string::npos) << key << " is not documented";
    }
    const std::string example = DocExample(text);
    const auto problems = ServiceSettings::LoadText(example);
    // Unknown keys are reported as problems, so an empty list also shows that the example sets
    // nothing but known keys.
    EXPECT_TRUE(problems.empty()) << Messages(problems);
    const Json parsed = Json::parse(example);
    size_t keys = 0;
    for (const auto& [record, fields] : parsed.items()) {
        keys += fields.size();
    }
    // As the example's keys are known ones, equal counts mean that none is left out. A new setting
    // therefore has to be added to the example as well as to the document's text.
    EXPECT_EQ(keys, AllKeys().size()) << "the example should set every key";
}
