#pragma once
// The loading scene's behaviour: brings the process and the outside services up in a fixed,
// timed order, fills the loading bar, and loads the game scene in the background, holding its
// activation while the privacy-consent form is on screen.
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"

#include <memory>

class LoadGame : public engine::Component {
public:
    static constexpr const char* kGameScene = "main";
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kConsentWaitSeconds = 3.0f;
    // Taller than this (height over width) and the artwork is scaled up to fill the screen.
    static constexpr float kDesignRatio = 1.6666666f;
    static constexpr float kTallRatio = 1.67f;

    // Scene-set: a clipped sprite that shows the part inside clipRect.
    engine::Ref<engine::Sprite> loadingBar;
    // Scene-set; not used.
    engine::Ref<engine::TextMesh> loadingText;
    // Scene-set: the artwork.
    engine::Ref<engine::SceneObject> preloader;
    std::shared_ptr<engine::AsyncSceneLoad> sceneLoadOp;
    // In sprite units 0..1; only the width changes.
    engine::Rect clipRect{0, 0, 0, 1};

    float BarWidth() const { return clipRect.width; }
    void SetPreloaderSize();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StartUp();
    engine::Routine WaitForConsentStatus();
    engine::Routine ShowFormWhenNeeded();
    void ApplyBar();
    static void UseCulture();
    static void LogFirstOpen();

    float time = 0;
};
