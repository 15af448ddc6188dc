#pragma once
// The settings screen: sound and music switches, the privacy and terms pages, a contact mail,
// the privacy-consent form again, game-service sign-in and sign-out, and the version. Its panel
// slides in from the right and out again.
//
//     NMenuManager::Manager->DisplaySettingsMenu();
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "menus/IMenu.h"

#include <functional>
#include <string>
#include <string_view>

class MenuOptions : public IMenu {
public:
    static constexpr const char* PrivacyPath = "/privacy.php";
    static constexpr const char* TermsPath = "/tos";
    static constexpr const char* ProductName = "Curbstorm";
    static constexpr const char* SubjectStart = "What I think of ";

    engine::Ref<engine::SceneObject> Holder;
    engine::Vec3 OrigHolderPos{0};
    engine::Vec3 OffscreenStartPos{3, 0, 0};
    bool m_Animating = false;
    engine::Ref<engine::Toggle> SoundToggle, MusicToggle;
    engine::Ref<engine::Button> CloseButton, PrivacyPolicyUI, termsAndConditionsButton, ConsentUI,
        ContactUI, GooglePlayLoginButton, GooglePlayLogoutButton;
    engine::Ref<engine::SceneObject> UpdateConsent, GooglePlay, GooglePlayLogoutObject;
    engine::Ref<engine::TextMesh> VersionNumberText;
    // Rows whose start positions are kept for a re-layout that nothing asks for yet; this build
    // has no game-centre rows, so those two stay empty.
    engine::Ref<engine::SceneObject> Title, Sound, Music, PrivacyPolicy, VersionNumber, Contact,
        GameCenterLogin, GameCenterLogout;
    engine::Vec3 OrigTitlePos{0}, OrigSoundPos{0}, OrigGooglePlayPos{0}, OrigPrivacyPolicyPos{0},
        OrigUpdateConsentPos{0}, OrigVersionNumberPos{0}, OrigContactPos{0}, OrifFacebookPos{0};

    void Show() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void CloseButtonOnClick();
    void Sound_OnToggle(bool on);
    void ToggleMusic(bool on);
    void PrivacyOnClick();
    void TermsOnClick();
    void ConsentOnClick();
    void ContactOnClick();
    void GooglePlayOnClick();
    void GooglePlayLogin(bool success);
    void OnMusicSliderChanged(float value);
    static std::string MyEscapeURL(std::string_view url);
    // The contact link for a support address and the device's description.
    static std::string ContactLink(const std::string& address, const std::string& model,
                                   const std::string& system, const std::string& version);

    engine::Routine SlideIn();
    engine::Routine SlideOut(std::function<void()> finish);

protected:
    void Start() override;

private:
    void BindButtons();
    void RecordRowPositions();
    void ShowSignedIn(bool signedIn);
    void ShowOpenableLinks();
    static void OpenPage(const char* path);
};
