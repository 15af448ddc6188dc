// Privacy consent over the desktop's consent stand-in: no form by default, the game's own form
// with stored choices where the settings put the desktop in the EEA.
#include "PlatformFixture.h"
#include "engine/ui/UiControls.h"
#include "services/AgeVerification.h"
#include "services/GDPRConsent.h"
#include "services/QLConsentManagement.h"
#include "standins/ConsentFormOverlay.h"
#include "standins/DesktopAdverts.h"
#include "standins/DesktopConsent.h"

using namespace services_test;

namespace {

// Written to settings.json before the launch. Without it the desktop counts as outside the EU, as
// the first test shows.
constexpr const char* kEEA =
    R"({"ConsentManagementSettings": {"debugModeEnabled": true, "debugGeography": "EEA"}})";

// The listener shares the count and can be called after this function has returned. Counting,
// rather than setting a flag, shows a dismissal that is reported twice.
std::shared_ptr<int> CountDismissals() {
    auto count = std::make_shared<int>(0);
    QLConsentManagement::AddListenerOnConsentDismissed([count] { ++*count; });
    return count;
}

void Press(const char* control) {
    ASSERT_TRUE(engine::UiControls::Press(control)) << control;
}

} // namespace

TEST(Consent, WithoutTheEEASettingNoFormIsNeededAndNoneIsWaitedFor) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        StartPlatform(folder.path());
        RunSeconds(0.2);
        EXPECT_TRUE(QLConsentManagement::CanRequestAds());
        EXPECT_FALSE(QLConsentManagement::ShouldShowConsentForm());
        EXPECT_FALSE(QLConsentManagement::CanUpdateConsentStatus());
        EXPECT_FALSE(GDPRConsent::IsInEU());
        const auto dismissed = CountDismissals();
        // Asking for a form that is not needed must still end in one dismissal, or a caller
        // waiting for it would never go on. The overlay itself stays down.
        QLConsentManagement::ShowConsentForm();
        EXPECT_TRUE(RunFramesUntil([] { return !QLConsentManagement::ConsentFormShowing(); }));
        RunSeconds(0.1);
        EXPECT_EQ(*dismissed, 1);
        EXPECT_FALSE(ConsentFormOverlay::Instance().Showing());
    });
}

TEST(Consent, TheEEAFormAsksOnceAndItsChoicesHoldForTheNextLaunch) {
    TempFolder folder;
    folder.Write("settings.json", kEEA);
    Launch(folder.path(), [&] {
        StartPlatform(folder.path());
        // The region is known only some frames after the start, so the checks below have to wait
        // for it.
        ASSERT_TRUE(RunFramesUntil([] { return GDPRConsent::IsInEU(); }));
        EXPECT_FALSE(QLConsentManagement::CanRequestAds());
        EXPECT_TRUE(QLConsentManagement::ShouldShowConsentForm());
        EXPECT_TRUE(QLConsentManagement::CanUpdateConsentStatus());
        const auto dismissed = CountDismissals();
        QLConsentManagement::ShowConsentForm();
        // The second call comes while the first form is still on its way. It must not lead to
        // another form or another dismissal, so the count below is 1.
        QLConsentManagement::ShowConsentForm();
        RunSeconds(0.5);
        ASSERT_TRUE(ConsentFormOverlay::Instance().Showing());
        EXPECT_TRUE(QLConsentManagement::ConsentFormShowing());
        // The choice starts as granted and this press turns it off; the other two are left alone,
        // which gives the false, true, true found in the file later.
        Press("ConsentPersonalised");
        Press("ConsentSave");
        EXPECT_TRUE(RunFramesUntil([] { return !QLConsentManagement::ConsentFormShowing(); }));
        RunSeconds(0.1);
        EXPECT_EQ(*dismissed, 1);
        // Adverts may be requested although personalised ones were refused: what counts is that
        // the question has been answered.
        EXPECT_TRUE(QLConsentManagement::CanRequestAds());
        EXPECT_FALSE(QLConsentManagement::ShouldShowConsentForm());
        DesktopPlatformServices::Stop();
    });
    std::string error;
    const auto stored = ConsentChoices::FromJson(folder.Read(DesktopConsent::kFileName), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(*stored, (ConsentChoices{false, true, true}));
    Launch(folder.path(), [&] {
        StartPlatform(folder.path());
        RunSeconds(0.2);
        EXPECT_TRUE(QLConsentManagement::CanRequestAds());
        EXPECT_FALSE(QLConsentManagement::ShouldShowConsentForm());
        // The form is no longer due, but a player in the EEA can still change the choices.
        EXPECT_TRUE(QLConsentManagement::CanUpdateConsentStatus());
        std::string consent;
        std::string additional;
        QLConsentManagement::GetConsentStrings(consent, additional);
        // The last three digits match the stored choices in order: false, true, true.
        EXPECT_EQ(consent, "CS1.011");
    });
}

TEST(Consent, AStoredChoiceThatCannotBeReadIsAskedForAgain) {
    // One fault is enough to discard the whole file. The last text has two good choices and one
    // given as a word instead of true or false, and nothing of it is kept.
    const char* damaged[] = {
        "not json at all",
        R"({"version": "1", "choices": {}})",
        R"({"version": 2, "choices": {"personalisedAds": true}})",
        R"({"version": 1, "choices": {"personalisedAds": "yes", "adMeasurement": true,
            "deviceStorage": true}})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        TempFolder folder;
        folder.Write("settings.json", kEEA);
        // The choices file lies in this subfolder, and no launch has run yet that could have made
        // it.
        std::filesystem::create_directories(folder.path() / "services");
        folder.Write(DesktopConsent::kFileName, text);
        Launch(folder.path(), [&] {
            // Has to exist before StartPlatform, because the message about the unreadable choice
            // is logged during that call.
            LogCapture log;
            StartPlatform(folder.path());
            EXPECT_TRUE(log.Has("consent will be asked for again"));
            EXPECT_TRUE(QLConsentManagement::ShouldShowConsentForm());
            EXPECT_FALSE(QLConsentManagement::CanRequestAds());
        });
    }
}

TEST(Consent, TheAgeDecidesUnderageAndAChangeReachesTheAdService) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        StartPlatform(folder.path());
        // 13 is the age before any was chosen and the first that is not underage; 12, set below,
        // is just under the limit.
        EXPECT_EQ(AgeVerification::SelectedAge(), 13);
        EXPECT_FALSE(AgeVerification::IsUnderage());
        CreateAdvertsAndWait();
        const DesktopAdverts& adverts = *DesktopPlatformServices::Adverts();
        // Taken after the adverts were created, so the comparisons below count only what the age
        // changes send.
        const int pushed = adverts.RequestConfigCount();
        AgeVerification::SetSelectedAge(12);
        EXPECT_TRUE(AgeVerification::IsUnderage());
        EXPECT_EQ(adverts.RequestConfigCount(), pushed + 1);
        EXPECT_EQ(adverts.LastRequestConfig().userAge, 12);
        // Setting the same age again sends nothing, so the count stays at one more than before.
        AgeVerification::SetSelectedAge(12);
        EXPECT_EQ(adverts.RequestConfigCount(), pushed + 1);
    });
}
