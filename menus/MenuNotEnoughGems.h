#pragma once
// The popup over the revive prompt when the player lacks gems for a revive: how many gems are
// missing, three gem packs, and it closes itself as soon as the wallet covers the revive or the
// revive has been paid. Shown and hidden directly by the manager, outside the stack.
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "menus/IMenu.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class TextMesh;
} // namespace engine

class MenuNotEnoughGems : public IMenu {
public:
    class InAppItem {
    public:
        int32_t inAppArrayPos = 0;
        engine::Ref<engine::TextMesh> PriceTextFront;
        engine::Ref<engine::TextMesh> PriceTextBack;
        engine::Ref<engine::TextMesh> DescriptionText;
    };

    // Scene-set.
    engine::Ref<engine::SceneObject> ScaleParent;
    engine::Ref<engine::Button> ButtonClose;
    engine::Ref<engine::Button> ButtonBuy1;
    engine::Ref<engine::Button> ButtonBuy2;
    engine::Ref<engine::Button> ButtonBuy3;
    engine::Ref<engine::TextMesh> NeedMore;
    std::vector<InAppItem> InAppItems;

    bool GotEnoughGems = false;
    bool m_Animating = false;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void BackButtonOnClick();
    void CloseOnClick() { OnBackButtonPressed(); }
    // The packs' own buttons do nothing; how a pack is had is the scene's.
    void Buy1OnClick() {}
    void Buy2OnClick() {}
    void Buy3OnClick() {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine PopIn();
};
