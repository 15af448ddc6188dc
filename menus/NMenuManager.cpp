/*
 * Keeps the stack of screens and moves between them. Awake finds the screens and hides their
 * panels, and Start loads the game data before the main menu opens. Screens enter through Push and
 * leave through PopMenu, and ShowMenu sets the shared overlays, sound filter and music for the one
 * being shown. The stack also decides which screen gets the back key, while losing focus during a
 * run opens the pause screen.
 */
#include "menus/NMenuManager.h"

#include "core/DrawingSettings.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "menus/BackKey.h"
#include "menus/IMenu.h"
#include "menus/MenuNotEnoughGems.h"
#include "menus/MenuResurrection.h"
#include "menus/QLMsgBox.h"
#include "run/BMXEnvironmentManager.h"

namespace {
// The paint splat is drawn for a screen 1.6666666 times as high as it is wide.
constexpr float kSplatAspect = 1.6666666f;
// Used only when NDEBUG is undefined; the attribute keeps other builds from warning about unused
// constants.
[[maybe_unused]] constexpr const char* kDebugTitle = "Debug Mode!";
[[maybe_unused]] constexpr const char* kDebugText =
    "This build of the game runs in development mode.";
} // namespace

void NMenuManager::Awake() {
    Manager = this;
    DrawingSettings::DetectDimensions();
    FindScreens();
    for (IMenu* menu : engine::World::Get().FindObjectsOfType<IMenu>(true)) {
        if (engine::SceneObject* panel = menu->Panel.Get()) {
            panel->SetActive(false);
        }
    }
    BMXEnvironmentManager::Instance().Initialise();
}

void NMenuManager::Start() {
    SizePaintSplat();
    LoadGameData();
    DisplayMainMenu();
    QueueDebugNotice();
}

void NMenuManager::OnDestroy() {
    // Another manager may have registered itself since, and its entry must stay.
    if (Manager.Get() == this) {
        Manager.Reset();
    }
}

void NMenuManager::QueueDebugNotice() {
#ifndef NDEBUG
    if (DevelopmentNotice) {
        QLMsgBox::Show(kDebugTitle, kDebugText, QLMsgBoxType::OK);
    }
#endif
}

void NMenuManager::SizePaintSplat() {
    engine::Sprite* top = PaintSplatTop.Get();
    engine::Sprite* bottom = PaintSplatBottom.Get();
    if (!top || !bottom || engine::Screen::Width() <= 0) {
        return;
    }
    const float ratio =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // A 1080 by 1920 screen has ratio 1.778 and factor 0.9375, so the splat gets narrower and
    // keeps its height. The factor multiplies the present scale, so a second call would apply it
    // twice.
    const float factor = kSplatAspect / ratio;
    for (engine::Sprite* sprite : {bottom, top}) {
        engine::Transform& t = sprite->transform();
        const engine::Vec3 scale = t.LocalScale();
        t.SetLocalScale(engine::Vec3(scale.x * factor, scale.y, scale.z));
    }
}

// The back key goes to the screen in front; a message box on show keeps it for itself, and a
// full-screen advert keeps it from the screens beneath.
void NMenuManager::Update() {
    if (MenuStack.empty() || QLMsgBox::IsShowingDialog() || fullscreenAdvertShowing_) {
        return;
    }
    // Taken only after the tests above, so that a press meant for a box or an advert is not used
    // up here.
    if (!BackKey::Take(BackKey::Keys::EscapeOrP)) {
        return;
    }
    if (IMenu* top = TopMenu()) {
        top->OnBackButtonPressed();
    }
}

void NMenuManager::OnApplicationFocus(bool focused) {
    if (focused) {
        paused = false;
        return;
    }
    // The revive prompt needs its own test because the run still counts as Playing under it. The
    // paused flag keeps repeated losses of focus from opening a second pause screen before focus
    // returns.
    if (GameData::GameState != GameState::Playing || QLMsgBox::IsShowingDialog() ||
        NotEnoughGemsShowing() || ResurrectionShowing() || paused) {
        return;
    }
    DisplayPauseMenu();
    paused = true;
}

bool NMenuManager::NotEnoughGemsShowing() const {
    const ::MenuNotEnoughGems* popup = MenuNotEnoughGems.Get();
    return popup && popup->IsPanelShowing();
}

bool NMenuManager::ResurrectionShowing() const {
    const ::MenuResurrection* prompt = MenuResurrection.Get();
    return prompt && prompt->IsPanelShowing();
}

// The stack.

IMenu* NMenuManager::TopMenu() const {
    return MenuStack.empty() ? nullptr : MenuStack.back().Get();
}

std::vector<std::string> NMenuManager::StackNames() const {
    std::vector<std::string> names;
    names.reserve(MenuStack.size());
    for (const engine::Ref<IMenu>& menu : MenuStack) {
        names.push_back(menu ? IMenu::ClassName(*menu) : std::string("null"));
    }
    return names;
}

void NMenuManager::Push(IMenu* menu, bool hideTop, bool show) {
    if (!menu) {
        engine::Log::Warning("NMenuManager: PushMenu() - the screen is not in the scene");
        return;
    }
    // Only the front entry is compared: pushing the front screen again does nothing, but a screen
    // deeper in the stack can be pushed once more.
    if (!MenuStack.empty() && MenuStack.back().Get() == menu) {
        return;
    }
    if (hideTop) {
        if (IMenu* top = TopMenu()) {
            top->Hide();
        }
    }
    MenuStack.emplace_back(menu);
    if (show) {
        ShowMenu(menu);
    }
}

void NMenuManager::PushMenu(IMenu* menu) {
    Push(menu, true, true);
}

void NMenuManager::PushMenuNoHide(IMenu* menu) {
    Push(menu, false, true);
}

// The screen waits in the stack without being shown; if another is pushed over it, popping that
// one shows it.
void NMenuManager::PushDontShowMenu(IMenu* menu) {
    Push(menu, false, false);
}

void NMenuManager::PopMenu(bool showNextMenu) {
    if (MenuStack.empty()) {
        return;
    }
    // Copied because pop_back destroys the entry. Hide runs after the removal and so sees the
    // stack without this screen.
    const engine::Ref<IMenu> popped = MenuStack.back();
    MenuStack.pop_back();
    if (IMenu* menu = popped.Get()) {
        menu->Hide();
    }
    if (!showNextMenu) {
        return;
    }
    // Popping the last screen with showNextMenu set quits the app, while a call on a stack already
    // empty does nothing.
    if (MenuStack.empty()) {
        engine::Application::Quit();
        return;
    }
    // Show runs here even if PushMenuNoHide left the screen visible, so a screen's Show has to
    // bear being repeated.
    if (IMenu* next = TopMenu()) {
        ShowMenu(next);
    }
}

void NMenuManager::PopMenu() {
    PopMenu(true);
}

void NMenuManager::ShowMenu(IMenu* menu) {
    if (!menu) {
        return;
    }
    // The overlays, filter and music are set either way each time, so nothing carries over from
    // the previous screen.
    SetOverlay(ShadowBackgroundObject, menu->RequiresShadowBackground);
    SetOverlay(PaintSplat, menu->RequiresPaintSplat);
    engine::AudioListener::SetLowPass(menu->RequiresAudioFilter);
    if (menu->ShouldPlayMusic) {
        GameAudioController::ResumeMusic();
    } else {
        GameAudioController::PauseMusic();
    }
    menu->Show();
}

// The Ref is taken by value to last across the wait; a screen gone by then gives null, which
// ShowMenu ignores.
engine::Routine NMenuManager::ShowMenuAfterSeconds(engine::Ref<IMenu> menu, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ShowMenu(menu.Get());
}

void NMenuManager::ClearToMainMenu() {
    MenuStack.clear();
    DisplayMainMenu();
}

void NMenuManager::CheckShop() {
    if (MenuStack.size() < 2) {
        return;
    }
    // The front screen is lifted off for the call, so TopMenu gives the one beneath: with Main,
    // Shop and Card stacked, ShowUnderCard gets Shop and Card, and Card then goes back on top.
    const engine::Ref<IMenu> top = MenuStack.back();
    MenuStack.pop_back();
    ShowUnderCard(TopMenu(), top.Get());
    MenuStack.push_back(top);
}

// Overlays.

void NMenuManager::SetOverlay(const engine::Ref<engine::SceneObject>& overlay, bool active) {
    if (engine::SceneObject* object = overlay.Get()) {
        object->SetActive(active);
    }
}

void NMenuManager::SetBannerAdLable(bool active) {
    SetOverlay(bannerAdLabel, active);
}

void NMenuManager::SetFullscreenAdvertShowing(bool showing) {
    // The flag is static, so it can be set without a manager; Update reads it to hold off the back
    // key.
    fullscreenAdvertShowing_ = showing;
}

void NMenuManager::SetAdvertBlockerActive(bool active) {
    if (NMenuManager* manager = Manager.Get()) {
        SetOverlay(manager->advertBlocker, active);
    }
}

void NMenuManager::SetGenericBlockerActive(bool active) {
    if (NMenuManager* manager = Manager.Get()) {
        SetOverlay(manager->genericBlocker, active);
    }
}

void NMenuManager::SetBannerLabelActive(bool active) {
    if (NMenuManager* manager = Manager.Get()) {
        manager->SetBannerAdLable(active);
    }
}
