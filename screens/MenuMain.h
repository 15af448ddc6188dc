#pragma once
// The first-run main menu. The screen manager pushes it while the player has never played: it
// applies the first-run choice of character and board and hands over to the hub inside its own
// Show, so it is never on screen. Its other operations stay for a menu that lets the player pick
// a rider before the first run.
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "menus/IMenu.h"

#include <functional>

class BMXCharaceBikeManager;

class MenuMain : public IMenu {
public:
    static constexpr int32_t FirstRunCharacter = 2;
    static constexpr int32_t FirstRunBoard = 0;
    static constexpr int32_t GirlCharacter = 3;
    static constexpr int32_t GirlGlider = 2;
    static constexpr int32_t BoyCharacter = 0;
    static constexpr int32_t GirlBoard = 2;

    // The hub has been shown and hidden in this launch.
    static inline bool ShownMenuBefore = false;

    engine::Ref<engine::Button> tapToPlayLeft, tapToPlayRight, boyButton, girlButton, title,
        settings;
    engine::Ref<engine::SceneObject> tapToPlayObject, titleObject, settingsObject, preloader,
        loadingText;
    engine::Ref<engine::Sprite> loadingBar;
    // The logo's wobble plays on this object.
    engine::Ref<engine::SceneObject> wobbleTween;
    engine::Ref<BMXCharaceBikeManager> characterBikeManager;
    engine::Ref<engine::SceneObject> girlObject, boyObject, girlBikeObject, boyBikeObject;
    engine::Ref<engine::Transform> girlTransform, boyTransform;
    bool animating = false;
    bool movingButtons = false;
    bool createdCharacter = false;
    bool selectedChar = false;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayLeftOnClick();
    void TapToPlayRightOnClick();
    void TapToPlayOnClick(bool _isGirl);
    void SettingsButtonOnClick();
    void OnLogoClick();
    void MoveBottomButtons(engine::Vec3 _pos);
    void CreateCharacterModels();
    void ResetTransformsForAnimation();

    engine::Routine PlayTap();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> _finishAction);
    engine::Routine FakeLoading();
    engine::Routine MoveButtons(engine::Vec3 _pos);

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyFirstRunDefaults();
    void DestroyModels();
    engine::SceneObject* MakeModel(int32_t character, int32_t board, engine::Vec3 at, float yaw,
                                   engine::Ref<engine::SceneObject>& bike);
};
