#pragma once
// A one-time gift of gems: the button gives five once per install and closes the panel. Nothing
// opens it.
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "menus/IMenu.h"

class MenuFreeGemsInfoPanel : public IMenu {
public:
    static constexpr const char* AwardedKey = "AwardedSaveMe";
    static constexpr int32_t GiftGems = 5;
    static constexpr float GrowFrom = 0.25f;
    static constexpr float GrowSeconds = 0.75f;

    engine::Ref<engine::Button> ButtonGetFreeGems;
    engine::Ref<engine::SceneObject> ScaleParent;
    bool m_Animating = false;

    void Show() override;
    void GetFreeGemsOnClick();
    // The same as the gift button; bound to nothing.
    void BackButtonOnClick() { GetFreeGemsOnClick(); }

    engine::Routine Grow();

protected:
    void Start() override;
};
