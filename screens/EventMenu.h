#pragma once
// The running timed event: its title and icon, the time left on a dial, the tokens within the
// current rung, and one tile per rung of its ladder to claim them in order.
//
//     NMenuManager::Manager->ShowEventMenu();   // only while an event runs
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CustomEvent;
class EventRewardMenu;
class RewardUIElement;

class EventMenu : public IMenu {
public:
    static constexpr float RungLength = 0.25f;
    // Room after the last rung's tile.
    static constexpr float ListEnd = 0.02f;
    static constexpr const char* FromScreen = "EventMenu";
    static constexpr float ListCardMargin = 0.04f;

    engine::Ref<engine::TextMesh> eventTitle, eventTimeRemaining, collectedTokens;
    engine::Ref<engine::Button> btnHome, btnShop, btnResume;
    engine::Ref<engine::Sprite> progressBar;
    engine::Ref<engine::ScrollArea> scrollRect;
    engine::Ref<engine::SceneObject> scrollRectParent;
    // The list's backing card, which grows with the list on views taller than the design.
    engine::Ref<engine::Sprite> listCard;
    // The dial: its fill is the share of the event left, its hand points there.
    engine::Ref<engine::Sprite> CountdownTimerSpriteMat;
    engine::Ref<engine::SceneObject> CountdownHand;
    // Makes a tile under the parent: the tile template.
    std::function<RewardUIElement&(engine::Transform&)> rewardTemplate;
    std::vector<engine::Ref<RewardUIElement>> rewardedElementList;
    std::vector<engine::Ref<engine::SceneObject>> EventIcon;
    CustomEvent* currentEvent = nullptr;
    int32_t hoursRemaining = 24;
    int32_t minuetsRemaing = 59;
    int32_t secondsRemaining = 59;
    int32_t lastKnowRewardLevel = 0;
    engine::WaitForSeconds oneSecond{1};

    void Show() override;
    void Hide() override;
    // While the reward banner shows, the back key does what its tap does.
    void OnBackButtonPressed() override;
    void RefreshAllRewardTiles();

    void HomeOnClick();
    void ShopOnClick();
    void ResumeOnClick();

    // The countdown's text: "2 Days", "24 Hours", "1 Hour", "59 : 05".
    static std::string TimeText(int32_t hours, int32_t minutes, int32_t seconds);

protected:
    void Awake() override;

private:
    void ShowTitle();
    void SetTime(int32_t secondsLeft);
    void ShowTokens();
    void SetDial(int32_t secondsLeft);
    void BuildTiles();
    void FitListToView();
    void DestroyTiles();
    void WriteTime();
    void BackToHub();
    EventRewardMenu* Banner() const;
    engine::Routine UpdateTimerCountdown();

    engine::RoutineHandle countdown_;
    float designListLength_ = -1;
    engine::Vec3 designListAt_{0};
    engine::Vec3 designCardAt_{0};
    float listShift_ = 0;
};
