// The older shared helpers, over an in-memory preference store.
#include "core/QLUtility.h"
#include "core/legacy/CompileTimeChecker.h"
#include "core/legacy/QLSharedScripts/Prefs.h"
#include "core/legacy/QLSharedScripts/Utility.h"
#include "core/legacy/QLSmartMaterial.h"
#include "core/legacy/SaleManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "services/legacy/QLSharedScripts/QLPHPRequest.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using QLSharedScripts::Prefs;

// Exercises the older helpers one by one: guarded preferences, integer lists, URL escaping, the
// sale clock, the build stamp, shared textures and the request's text. The fixture sets the time
// zone to UTC once for the suite and empties the preference store before each test. The preference
// tests write through Prefs and then change the same entry directly in the store, to see how an
// outside edit is read. Dates come from fixed text, which must parse because the result is
// dereferenced unchecked.
engine::Clock::TimePoint At(const char* text) {
    return *engine::Clock::Parse(text);
}

class LegacyHelpers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Weekdays and midnights depend on the local zone, so it is fixed here. The C library
        // takes up a changed TZ for certain only after tzset.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void SetUp() override {
        engine::PreferenceStore::Main().DeleteAll();
        // Save also sets the count of saved keys back to zero, which the test of KeysSaved relies
        // on.
        Prefs::Save();
    }
    engine::PreferenceStore& store = engine::PreferenceStore::Main();
};

TEST_F(LegacyHelpers, GuardedTextReadsTheDefaultOnceEdited) {
    Prefs::SetString("Name", "Rider");
    EXPECT_EQ(Prefs::GetString("Name", "none"), "Rider");
    // Prefs keeps a value under a scrambled form of its key. Writing there directly changes the
    // value without renewing its guard, so the next read falls back to the default, just as for a
    // missing key.
    store.SetString(QLUtility::ScrambleStringFlip("Name"), "Cheat");
    EXPECT_EQ(Prefs::GetString("Name", "none"), "none");
    EXPECT_EQ(Prefs::GetString("Missing", "none"), "none");

    const auto when = At("2027-03-01T12:00:00");
    Prefs::SetDateTimeSecure("When", when);
    EXPECT_EQ(Prefs::GetDateTimeSecure("When"), when);
    // This text is properly guarded but is no date, so the parse fails and the default is
    // returned.
    Prefs::SetString("When", "not a date");
    EXPECT_EQ(Prefs::GetDateTimeSecure("When", when + std::chrono::hours(1)),
              when + std::chrono::hours(1));
}

TEST_F(LegacyHelpers, GuardedIntsAreThoseOfTheSavedProgress) {
    Prefs::SetInt("Coins", 250);
    EXPECT_EQ(Prefs::GetInt("Coins"), 250);
    store.SetInt(QLUtility::ScrambleStringFlip("Coins"), 9999);
    // The default of -1 differs from both 250 and 9999, so the result shows that neither stored
    // number was used.
    EXPECT_EQ(Prefs::GetInt("Coins", -1), -1);
    Prefs::SetBool("Flag", true);
    EXPECT_TRUE(Prefs::GetBool("Flag"));
    // Only the two writes through Prefs count, the int and the bool; the direct write to the store
    // does not.
    EXPECT_EQ(Prefs::KeysSaved(), 2);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::KeysSaved(), 0);
}

TEST_F(LegacyHelpers, IntArraysSkipEmptyEntries) {
    const std::vector<int32_t> values{3, -1, 40};
    Prefs::SaveIntArray("List", &values);
    // Each number is followed by a comma, the last one included, so reading back must pass over
    // the empty piece at the end. The same rule turns ",,7,,8" into 7 and 8.
    EXPECT_EQ(store.GetString("List"), "3,-1,40,");
    EXPECT_EQ(Prefs::LoadIntArray("List"), values);
    store.SetString("List", ",,7,,8");
    EXPECT_EQ(Prefs::LoadIntArray("List"), (std::vector<int32_t>{7, 8}));
    // A null list writes nothing, and the earlier text stays in place.
    Prefs::SaveIntArray("List", nullptr);
    EXPECT_EQ(store.GetString("List"), ",,7,,8");
}

TEST_F(LegacyHelpers, OlderUrlEscapingKeepsTheSchemeAndSlashes) {
    using QLSharedScripts::Utility;
    EXPECT_EQ(Utility::URLEscape("http://host/a b/c&d"), "http://host/a%20b/c%26d");
    EXPECT_EQ(Utility::URLEscape("path/x?y"), "path/x%3Fy");
    EXPECT_EQ(Utility::RoundFloatToInt(2.51f), 3);
}

TEST_F(LegacyHelpers, WeekendSaleClock) {
    EXPECT_TRUE(SaleManager::IsSaleDay(At("2027-03-06T10:00:00")));  // a Saturday
    EXPECT_FALSE(SaleManager::IsSaleDay(At("2027-03-08T10:00:00"))); // a Monday
    // The sale ends at midnight after Sunday. From Saturday 22:30:05 that is one day to Sunday
    // 22:30:05 and then 01:29:55 more.
    EXPECT_EQ(SaleManager::TimeUntilSaleEnd(At("2027-03-06T22:30:05")), "1 DAYS 01:29:55");
    // During a sale the count runs to the following Saturday: 14 hours to the end of this one,
    // then six full days.
    EXPECT_EQ(SaleManager::TimeUntilNextSale(At("2027-03-06T10:00:00")), "6 DAYS 14:00:00");
    const auto monday = At("2027-03-08T09:00:00");
    // Asked on a Monday for Monday, Next goes a full week ahead and never returns the same day.
    // The time of day is kept.
    EXPECT_EQ(SaleManager::Next(monday, SaleManager::DayOfWeek::Monday),
              monday + std::chrono::hours(24 * 7));
    EXPECT_EQ(SaleManager::Next(monday, SaleManager::DayOfWeek::Wednesday),
              monday + std::chrono::hours(48));
}

TEST_F(LegacyHelpers, BuildStampRewritesOnlyTheFileItIsGiven) {
    const auto file = std::filesystem::temp_directory_path() / "legacy-stamp-test.h";
    std::filesystem::remove(file);
    const std::string now = CompileTimeChecker::CurrentTimeText();
    // A stamp equal to the current time needs no rewrite, so the result is false and no file is
    // made.
    EXPECT_FALSE(CompileTimeChecker::Check(file, now));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(CompileTimeChecker::Check(file, "04/20/2015 10:27:40"));
    const auto text = engine::AtomicFile::Read(file);
    ASSERT_TRUE(text);
    // Only the first ten characters, the date, are compared, because the clock may have moved on
    // by some seconds since now was read.
    EXPECT_NE(text->find("\"" + now.substr(0, 10)), std::string::npos);
    EXPECT_FALSE(CompileTimeChecker::Check("/proc/no-such-folder/stamp.h", "old"));
    std::filesystem::remove(file);
}

TEST_F(LegacyHelpers, SharedTexturesLeaveTheCacheWithTheirLastUser) {
    engine::Resources::SetRoot("Assets/Resources");
    QLSmartMaterial a;
    a.Mat = std::make_shared<engine::Material>();
    a.TexturePath = "UI/Common";
    QLSmartMaterial b = a;
    // Copying a also copied its material pointer, so b is given its own. Only the path, and
    // through it the cached texture, is then shared.
    b.Mat = std::make_shared<engine::Material>();
    a.Load();
    b.Load();
    ASSERT_NE(QLSmartMaterial::Cached("UI/Common"), nullptr);
    EXPECT_EQ(QLSmartMaterial::Cached("UI/Common")->RefCount, 2);
    EXPECT_EQ(a.Mat->texture, b.Mat->texture);
    a.Unload();
    EXPECT_EQ(QLSmartMaterial::Cached("UI/Common")->RefCount, 1);
    b.Unload();
    EXPECT_EQ(QLSmartMaterial::Cached("UI/Common"), nullptr);
    EXPECT_EQ(QLSmartMaterial::LoadTextureFromString("UI/NoSuchPicture"), nullptr);
}

TEST_F(LegacyHelpers, OlderRequestEscapesItsFieldsAndNamesTheirDigest) {
    QLSharedScripts::QLPHPRequest request("http://server/api?token=t", "level/add");
    request.AddKeyValue("n", "a&b=c");
    // The field _f already holds the action given to the constructor, and a reserved name is
    // refused with an exception.
    EXPECT_THROW(request.AddKeyValue("_f", "again"), std::invalid_argument);
    EXPECT_EQ(request.QueryText(), "_f=level%2Fadd&n=a%26b%3Dc");
    // The server address already has a query, so the fields are joined to it with an ampersand.
    // The digest form puts the MD5 sum of the same query text in their place.
    EXPECT_EQ(request.Address(false), "http://server/api?token=t&_f=level%2Fadd&n=a%26b%3Dc");
    EXPECT_EQ(request.Address(true),
              "http://server/api?token=t&" + QLUtility::Md5Sum(request.QueryText()));
    // The request was never performed, and having no downloaded data counts as an error.
    EXPECT_TRUE(request.DidErrorOccur());
    EXPECT_EQ(request.Error(), "Download data was null");
}

} // namespace
