#pragma once
// Base of every screen. A screen's content lives under its Panel, which is active exactly while
// the screen is shown; the screen manager shows and hides it and sets the shared overlays from
// the flags below. The screen's own object stays active, so that it has its first frame before
// it is first shown. Screens show and hide with one pattern: a handler returns at once while the
// screen animates, plays its hide animation, then calls the manager.
//
//     class MenuPause : public IMenu {
//         void Show() override { IMenu::Show(); /* fill in, start the show routine */ }
//     };
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <string>

class IMenu : public engine::Component {
public:
    // Seconds of a full screen's slide, and of a popup's grow (popups use PopupScaleTime).
    static constexpr float TweenPosTime = 0.4f;
    static constexpr float TweenScaleTime = 0.35f;
    static constexpr float PopupScaleTime = 0.3f;
    // The scale the revive prompt, the not-enough-gems popup and the message box grow from.
    static constexpr float PopupStartScale = 0.25f;

    // Scene-set flags of the overlays while this screen is shown.
    bool RequiresAudioFilter = false;
    bool ShouldPlayMusic = true;
    bool RequiresShadowBackground = false;
    bool RequiresPaintSplat = false;
    int32_t IPadCurrentCoinsOffset = 0;
    engine::Ref<engine::SceneObject> Panel;

    virtual void Show();
    virtual void Hide();
    // Pops the top screen and warns: a screen should answer the back key itself.
    virtual void OnBackButtonPressed();
    virtual void StartCameraTransition() {}

    // The panel's own active flag, whatever its parents'.
    bool IsPanelShowing() const;
    // The panel is on screen: active, and so are its parents.
    bool IsPanelVisible() const;
    // Shown and no longer moving: nothing under the panel is tweening.
    bool IsAtRest() const;
    // The screen's class name, as tools report the stack ("MenuPlay").
    static std::string ClassName(const IMenu& menu);
};
