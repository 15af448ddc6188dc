/*
 * Shows the missions screen by sliding five parts in from off screen to the positions Awake
 * recorded, and slides them out again before the manager is told to change menus. A skip goes from
 * a row's button through FinishMission and a popup to SkipMissionAfterPopup, which pays, completes
 * the mission, and starts or queues a fill of the rank bar. MissionsAnimating holds back the back
 * button and the daily task tab during a slide, while runningCoroutine and CoroutineQueue decide
 * whether a fill may start. Awake has to run before Show, which relies on the recorded positions.
 */
#pragma once
// The missions tab of the menu screens: the three active missions with a skip for coins each, the
// rank with its badges, multipliers and bar, the wallets, and the tabs to the daily task and to
// the game service's achievements. Skips made here fill the rank bar one after another.
//
//     NMenuManager::Manager->DisplayMissionsMenu();
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"
#include "progression/MissionTabObject.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class Mission;

class MenuMissions : public IMenu {
public:
    static constexpr float XP_BAR_MAX_FILL = 9;
    static constexpr float BarSeconds = 0.5f;
    static constexpr float PopScale = 1.2f;
    static constexpr float PopSeconds = 0.7f;
    static constexpr const char* FromScreen = "Missions";

    engine::Ref<engine::Button> Back, Missions, DailyTask, Achievements;
    engine::Ref<engine::SceneObject> BackObject, MissionsObject, DailyTaskObject,
        AchievementsObject, PanelObject;
    engine::Ref<engine::Button> Coins, Gems;
    engine::Ref<engine::TextMesh> CoinAmount, GemAmount;
    // Indexes 0, 1 and 2 are the slots that the A, B and C methods pass on, and Awake binds the
    // skip buttons in the same order.
    std::array<MissionTabObject, 3> MissionTabs;
    engine::Ref<engine::Sprite> XPBarFill;
    engine::Ref<engine::TextMesh> CurrentLevel, CurrentLevelBack, NextLevel, NextLevelBack;
    engine::Ref<engine::TextMesh> CurrentMultiplier, NextMultiplier;
    engine::Ref<engine::TextMesh> CurrentMultiplierStar, NextMultiplierStar;
    engine::Ref<engine::SceneObject> CurrentMultiplierStarObject, NextMultiplierStarObject;
    engine::Ref<engine::TextMesh> ProgressToNext, NextRankCoinAmount;
    engine::Ref<engine::SceneObject> LeftBadgeParent, RightBadgeParent;

    float XOffscreenOffset = -10;
    float YOffscreenOffset = 10;
    engine::Vec3 initialBackPosition{0}, initialMissionPosition{0}, initialDailyTaskPosition{0},
        initialAchievementsPosition{0}, initialPanelPosition{0};
    // Set for the TweenPosTime that a slide takes. The back button and the daily task tab do
    // nothing meanwhile, so a second click cannot start a second hide and pop twice.
    bool MissionsAnimating = false;
    bool runningCoroutine = false;
    // Fills waiting for their turn; SkipMissionAfterPopup adds at the back, and Show empties it.
    std::deque<engine::Routine> CoroutineQueue;
    engine::Ref<engine::SceneObject> leftBadge, rightBadge;
    // True from a signed-out click on the achievements tab until Update sees the sign-in done or
    // Hide drops the request.
    bool pressedSignIn = false;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void SetMultiplierText(int32_t currentRank);
    void UpdateCoinGem();
    void UpdateAllMissionTabs();
    void UpdateMissionTabA();
    void UpdateMissionTabB();
    void UpdateMissionTabC();
    void FinishMissionAOnClick();
    void FinishMissionBOnClick();
    void FinishMissionCOnClick();
    void SkipMission(Mission* mission, int32_t abc);
    void SkipMissionAfterPopup(Mission* mission, int32_t abc);

    void BackButtonOnClick();
    // The missions are already on screen, so their own tab has nothing to do.
    void MissionsButtonOnClick() {}
    void DailyTaskButtonOnClick();
    void AchievementsButtonOnClick();
    void CoinsOnClick();
    void GemsOnClick();

    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finish);
    engine::Routine UpdateProgressBar(int32_t stars, int32_t missionCurrentStars,
                                      int32_t currentRank);
    engine::Routine ScaleUpDown(engine::Ref<engine::SceneObject> object, float targetScale,
                                float time);

protected:
    void Awake() override;
    void Update() override;

private:
    struct SlidingPart {
        // Null when the part is not set; placing and sliding both skip it then.
        engine::SceneObject* object;
        engine::Vec3 home;
        float offset;
    };
    std::array<SlidingPart, 5> SlidingParts() const;
    void PlaceOffScreen();
    void UpdateMissionTab(int32_t slot);
    void FinishMission(int32_t slot);
    float BarFill() const;
    void SetBarFill(float fill);
    void SetBarFromRank();
    void StartNextQueued();
    void PopRankTexts();
    float BarTarget(int32_t& stars, int32_t missionCurrentStars, int32_t currentRank) const;
    engine::Routine FillBar(float target);
    engine::Routine RankUp(int32_t nextRank);
};
