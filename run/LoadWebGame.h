#pragma once
// The web build's loader: its widgets grow in, a bar fills for 6 seconds, then the scene "Demo"
// loads. No desktop or phone build opens it.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"

class ButtonEventHandler;

class LoadWebGame : public engine::Component {
public:
    static constexpr const char* kDemoScene = "Demo";
    static constexpr float kBarSeconds = 6.0f;
    static constexpr float kGrowDelay = 0.25f;
    static constexpr float kGrowSeconds = 0.75f;
    static constexpr float kSpinDegreesPerSecond = 6.0f;
    static constexpr float kBackgroundWidth = 650.0f;
    static constexpr float kBackgroundHeight = 570.0f;
    static constexpr float kHiddenScale = 0.0001f;

    // Scene-set.
    engine::Ref<engine::Sprite> backgroundTexture;
    engine::Ref<engine::SceneObject> LoaderParent;
    engine::Ref<engine::TextMesh> loadingLabel;
    engine::Ref<engine::Sprite> loadingRotationSpriteOne;
    engine::Ref<engine::Sprite> loadingRotationSpriteTwo;
    engine::Ref<engine::Sprite> loadingBar;
    engine::Ref<ButtonEventHandler> PortalButton;

    engine::Routine FillLoadingBar(float barLoadingTime);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Load();
    void OnPortalClick() {}
    void SizeBackground();
    void ShowSpinners(bool shown);
};
