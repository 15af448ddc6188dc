/*
 * Runs the settings screen: Start records rest positions and connects the controls, and Show
 * refreshes what depends on current state before sliding the panel in. Closing runs the slide in
 * reverse and pops the menu only when it has finished. m_Animating is shared by both slides and
 * blocks a close while either runs. Sign-in replies come back later through a static callback, so
 * that handler and the button handlers look the screen up again through a Ref before touching it.
 */
#include "screens/MenuOptions.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "progression/Achievements.h"
#include "run/csTottergo.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"
#include "services/LinkOpener.h"
#include "services/QLConsentManagement.h"
#include "services/QLGooglePlayInterface.h"
#include "services/QLRatingsManager.h"
#include "services/QLWebData.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace {

using S = StoreKit;

constexpr const char* kConsentTitle = "An Error Occurred";
constexpr const char* kConsentMessage =
    "Something went wrong showing the consent form. Please try again later.";
// Newlines placed ahead of the device details in the contact mail, leaving the writer empty lines
// above them.
constexpr int kBodyBreaks = 7;

// The subscription keeps a Ref and resolves it on each click, so a click that arrives when the
// screen can no longer be found does nothing. An unset button is skipped.
template <class Method>
void Bind(const engine::Ref<engine::Button>& button, MenuOptions& screen, Method method) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe([ref = engine::Ref<MenuOptions>(screen), method] {
            if (MenuOptions* s = ref.Get()) {
                (s->*method)();
            }
        });
    }
}

// Gives null when there is no main camera or when it carries no audio source, so callers must
// check before setting a volume.
engine::AudioSource* MusicSource() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->object().GetComponent<engine::AudioSource>() : nullptr;
}

// No ratings manager is installed: the version it reports is none.
std::string RatingsVersion() {
    QLRatingsManager* ratings = QLRatingsManager::Manager();
    if (!ratings) {
        return {};
    }
    // A version lookup that throws a standard exception ends up as the same empty string as having
    // no manager, which Start shows as a blank label.
    try {
        return ratings->GetVersion();
    } catch (const std::exception&) {
        return {};
    }
}

struct Device {
    std::string model;
    std::string system;
};

Device DescribeDevice() {
    // The fields of names are read only after uname reports success; otherwise both parts become
    // "Unknown" and the contact mail can still be built. On success the system part joins name and
    // release, such as "Linux 5.10".
    utsname names{};
    if (uname(&names) != 0) {
        return {"Unknown", "Unknown"};
    }
    return {names.machine, fmt::format("{} {}", names.sysname, names.release)};
}

} // namespace

// The holder's resting place has to be read before Show shifts it sideways, because both slides
// compute their end points from OrigHolderPos.
void MenuOptions::Start() {
    if (engine::SceneObject* holder = Holder.Get()) {
        OrigHolderPos = holder->transform().LocalPosition();
    }
    RecordRowPositions();
    if (engine::AudioSource* music = MusicSource()) {
        music->volume = PlayerData::Music();
    }
    BindButtons();
    // gpResponse is static and can be called after this screen has gone, hence the Ref instead of
    // a captured this. It is assigned, not subscribed to, so this handler takes the place of an
    // earlier one.
    QLGooglePlayInterface::gpResponse = [ref = engine::Ref<MenuOptions>(*this)](bool success) {
        if (MenuOptions* s = ref.Get()) {
            s->GooglePlayLogin(success);
        }
    };
    const std::string version = RatingsVersion();
    // Show writes to this same label from GameConstants, so the text on view comes from whichever
    // of the two ran last.
    S::SetText(VersionNumberText, version.empty() ? std::string() : "v: " + version);
}

// Positions are local to each row's parent. A row that isn't set leaves its stored position at the
// zero it started with.
void MenuOptions::RecordRowPositions() {
    const auto record = [](const engine::Ref<engine::SceneObject>& row, engine::Vec3& into) {
        if (const engine::SceneObject* object = row.Get()) {
            into = object->transform().LocalPosition();
        }
    };
    record(Title, OrigTitlePos);
    record(Sound, OrigSoundPos);
    record(GooglePlay, OrigGooglePlayPos);
    record(PrivacyPolicy, OrigPrivacyPolicyPos);
    record(UpdateConsent, OrigUpdateConsentPos);
    record(VersionNumber, OrigVersionNumberPos);
    record(Contact, OrigContactPos);
}

void MenuOptions::BindButtons() {
    Bind(CloseButton, *this, &MenuOptions::CloseButtonOnClick);
    Bind(PrivacyPolicyUI, *this, &MenuOptions::PrivacyOnClick);
    Bind(termsAndConditionsButton, *this, &MenuOptions::TermsOnClick);
    Bind(ConsentUI, *this, &MenuOptions::ConsentOnClick);
    Bind(ContactUI, *this, &MenuOptions::ContactOnClick);
    // Sign-in and sign-out share one handler, which picks the action from the current signed-in
    // state and not from the button pressed.
    Bind(GooglePlayLoginButton, *this, &MenuOptions::GooglePlayOnClick);
    Bind(GooglePlayLogoutButton, *this, &MenuOptions::GooglePlayOnClick);
    const engine::Ref<MenuOptions> self(*this);
    if (engine::Toggle* sound = SoundToggle.Get()) {
        sound->onChanged.Subscribe([self](bool on) {
            if (MenuOptions* s = self.Get()) {
                s->Sound_OnToggle(on);
            }
        });
    }
    if (engine::Toggle* music = MusicToggle.Get()) {
        music->onChanged.Subscribe([self](bool on) {
            if (MenuOptions* s = self.Get()) {
                s->ToggleMusic(on);
            }
        });
    }
}

void MenuOptions::Show() {
    IMenu::Show();
    // The consent row, link rows, switches and sign-in rows are read afresh on every Show, since
    // their state can change while the screen is closed.
    S::SetActive(UpdateConsent, QLConsentManagement::CanUpdateConsentStatus());
    ShowOpenableLinks();
    if (engine::Toggle* music = MusicToggle.Get()) {
        // The audio manager stores muted flags while the switches mean "on", so each value is
        // inverted: MusicMuted true shows the music switch as off.
        music->SetOn(!AudioManager::MusicMuted, false);
    }
    if (engine::Toggle* sound = SoundToggle.Get()) {
        sound->SetOn(!AudioManager::SFXMuted, false);
    }
    if (engine::SceneObject* holder = Holder.Get()) {
        // The panel must be moved aside before SlideIn tweens it to OrigHolderPos. With the
        // default offset, a rest x of 0 starts at 3 and travels back to 0.
        holder->transform().SetLocalPosition(OrigHolderPos + OffscreenStartPos);
    }
    ShowSignedIn(QLGooglePlayInterface::IsSignedIn());
    StartRoutine(SlideIn());
    S::SetText(VersionNumberText, "v" + GameConstants::VersionNumber());
}

// A link row that could only log an error is not shown: every row on view opens its page.
void MenuOptions::ShowOpenableLinks() {
    const QLWebData& web = QLWebData::Instance();
    // These are the same checks that OpenPage and ContactOnClick make before opening anything, so
    // keep them in step. Privacy and terms share one host and therefore appear or vanish together.
    const bool pages = LinkOpener::IsHostName(web.webHost);
    S::SetActive(PrivacyPolicy, pages);
    S::SetActive(termsAndConditionsButton, pages);
    S::SetActive(Contact, LinkOpener::IsMailAddress(web.supportAddress));
}

// Exactly one of the two objects is switched on, so sign-in and sign-out are not offered together.
void MenuOptions::ShowSignedIn(bool signedIn) {
    S::SetActive(GooglePlay, !signedIn);
    S::SetActive(GooglePlayLogoutObject, signedIn);
}

void MenuOptions::StartCameraTransition() {
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->ApplyCameraTransform(CutsceneCameraTransform::TRKV_OPTIONS);
    }
}

void MenuOptions::CloseButtonOnClick() {
    // Ignoring presses during a slide keeps a double tap from starting a second SlideOut and
    // popping two menus.
    if (m_Animating) {
        return;
    }
    GameAudioController::PlayMissionBack();
    // The pop is handed over as a callback so that the menu stays up until the panel has left. The
    // manager is looked up only then, not at the time of the press.
    StartRoutine(SlideOut([] {
        if (NMenuManager* manager = NMenuManager::Manager.Get()) {
            manager->PopMenu();
        }
    }));
}

void MenuOptions::OnBackButtonPressed() {
    CloseButtonOnClick();
}

// On means not muted, so the value is inverted for both calls. Obstacle sounds are muted through
// the run controller as well as through the audio manager.
void MenuOptions::Sound_OnToggle(bool on) {
    if (AudioManager* audio = AudioManager::Manager.Get()) {
        audio->MuteSFX(!on);
    }
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->MuteObstacles(!on);
    }
}

void MenuOptions::ToggleMusic(bool on) {
    if (AudioManager* audio = AudioManager::Manager.Get()) {
        audio->MuteMusic(!on);
    }
}

void MenuOptions::OpenPage(const char* path) {
    const std::string& host = QLWebData::Instance().webHost;
    if (!LinkOpener::IsHostName(host)) {
        engine::Log::Error("MenuOptions: no usable web host is set; not opening {}", path);
        return;
    }
    // Host and path are joined with nothing between them, so a path must start with a slash, as
    // "/tos" does.
    LinkOpener::Open("https://" + host + path);
}

void MenuOptions::PrivacyOnClick() {
    OpenPage(PrivacyPath);
}

void MenuOptions::TermsOnClick() {
    OpenPage(TermsPath);
}

void MenuOptions::ConsentOnClick() {
    // Asked again here although Show hides the row on the same condition, because the answer may
    // have changed while the screen was open.
    if (QLConsentManagement::CanUpdateConsentStatus()) {
        QLConsentManagement::ShowConsentForm();
    } else {
        QLMsgBox::Show(kConsentTitle, kConsentMessage, QLMsgBoxType::OK);
    }
}

// Subject and body are escaped, but the address goes in as given, so the caller has to validate it
// first, as ContactOnClick does. The default subject becomes What%20I%20think%20of%20Curbstorm,
// and each newline in the body becomes %0A.
std::string MenuOptions::ContactLink(const std::string& address, const std::string& model,
                                     const std::string& system, const std::string& version) {
    const std::string subject = MyEscapeURL(std::string(SubjectStart) + ProductName);
    const std::string body =
        MyEscapeURL(std::string(kBodyBreaks, '\n') + "Model: " + model +
                    "\nOperating System: " + system + "\nApp Version: " + version);
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

void MenuOptions::ContactOnClick() {
    const std::string& address = QLWebData::Instance().supportAddress;
    if (!LinkOpener::IsMailAddress(address)) {
        engine::Log::Error("MenuOptions: no usable support address is set; not opening a mail");
        return;
    }
    const Device device = DescribeDevice();
    LinkOpener::Open(
        ContactLink(address, device.model, device.system, GameConstants::VersionNumber()));
}

// Form escaping writes a space as "+"; a plus of the text itself is already %2B by then.
std::string MenuOptions::MyEscapeURL(std::string_view url) {
    std::string out;
    for (const char c : url) {
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 127. The cast also keeps the hex form to two digits. Text is escaped byte by byte:
        // "a+b c" gives a%2Bb%20c, and a UTF-8 é gives %C3%A9.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 || c == '-' || c == '_' || c == '.' || c == '*') {
            out += c;
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += fmt::format("%{:02X}", u);
        }
    }
    return out;
}

// Signing in changes no rows here; that waits for the reply, which reaches GooglePlayLogin through
// gpResponse. Signing out swaps the rows at once.
void MenuOptions::GooglePlayOnClick() {
    if (!QLGooglePlayInterface::IsSignedIn()) {
        QLGooglePlayInterface::SignIn();
        return;
    }
    QLGooglePlayInterface::SignOut();
    ShowSignedIn(false);
}

void MenuOptions::GooglePlayLogin(bool success) {
    // A failed sign-in leaves the rows as they were, so the player can press the button again.
    if (!success) {
        return;
    }
    ShowSignedIn(true);
    // The stored flag separates the first successful sign-in, which sends the progress made so
    // far, from later ones, which only check that the server is complete.
    if (Achievements::SentToPlay()) {
        Achievements::MakeSureCompleteOnServer();
    } else {
        Achievements::SetSentToPlay(true);
        Achievements::AddProgressForGooglePlayAndGameCenter();
    }
}

void MenuOptions::OnMusicSliderChanged(float value) {
    if (engine::AudioSource* music = MusicSource()) {
        music->volume = value;
    }
}

// The wait lasts as long as the tween, so m_Animating clears when the panel arrives. Without a
// holder nothing moves, but the wait still runs.
engine::Routine MenuOptions::SlideIn() {
    m_Animating = true;
    if (engine::SceneObject* holder = Holder.Get()) {
        QLUtility::TweenPositionEaseInOut(*holder, TweenPosTime, OrigHolderPos);
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    m_Animating = false;
}

// finish is taken by value so that the coroutine owns it across the wait; a reference could dangle
// by the time it is called.
engine::Routine MenuOptions::SlideOut(std::function<void()> finish) {
    m_Animating = true;
    if (engine::SceneObject* holder = Holder.Get()) {
        QLUtility::TweenPositionEaseInOut(*holder, TweenPosTime, OrigHolderPos + OffscreenStartPos);
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    // Called while m_Animating is still true, so a close request made during the pop is ignored.
    finish();
    m_Animating = false;
}
