/*
 * Turns the missions completed in a run into a sequence of animations. Show drops old fills, then
 * UpdateAllMissionTabs notes which rows are completed, settles the set, and starts a delayed slide
 * and asks for a rank-bar fill for each of them. Those fills and the ones from skips go through
 * RunOrQueue, which shares runningCoroutine and CoroutineQueue with UpdateProgressBar so that they
 * take turns on the bar. Continue slides the parts out and then has the manager bring up the next
 * screen.
 */
#pragma once
// The first results screen of a run that completed a mission: the three mission rows, the
// settling of the completed missions into stars, ranks and replacements, each completed row
// animated into its replacement, the rank bar, skips for coins, and Continue to the death screen.
// It also keeps the rank display that the run controller and the pause screen bring up to date.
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

class MenuMissionsComplete : public IMenu {
public:
    // The fill of a full bar. SetBarExternal multiplies the settled share by it, so a share of 0.5
    // gives 4.5, and UpdateProgressBar raises the rank once the fill reaches 9.
    static constexpr float XP_BAR_MAX_FILL = 9;
    static constexpr float BarSeconds = 0.5f;
    static constexpr float PopScale = 1.2f;
    // RankUp changes the texts after 0.35 s, half of this time, so the new numbers appear midway
    // through the pop. The two values have to change together.
    static constexpr float PopSeconds = 0.7f;
    static constexpr float FirstSlideDelay = 0.5f;
    static constexpr float NextSlideDelay = 0.3f;
    static constexpr const char* FromScreen = "Missions";

    engine::Ref<engine::SceneObject> ContinueObject;
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<engine::SceneObject> PanelObject;
    engine::Ref<engine::Button> Coins, Gems;
    engine::Ref<engine::TextMesh> CoinAmount, GemAmount;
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
    engine::Vec3 initialContinuePosition{0};
    engine::Vec3 initialPanelPosition{0};
    bool MissionsAnimating = false;
    bool runningCoroutine = false;
    std::deque<engine::Routine> CoroutineQueue;
    engine::Ref<engine::SceneObject> leftBadge, rightBadge;

    void Show() override;
    void OnBackButtonPressed() override;

    void SetBarExternal();
    void SetMultiplierText(int32_t currentRank);
    void UpdateAllMissionTabs();
    void UpdateMissionTabA();
    void UpdateMissionTabB();
    void UpdateMissionTabC();
    void FinishMissionAOnClick();
    void FinishMissionBOnClick();
    void FinishMissionCOnClick();
    void SkipMission(Mission* mission, int32_t missionIndex);
    void SkipMissionAfterPopup(Mission* mission, int32_t missionIndex);
    void CoinsOnClick();
    void GemsOnClick();
    void UpdateCoinGem();

    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finish);
    engine::Routine SlideIn(MissionTabObject* row, Mission* mission, float waitTime);
    // The last two arguments are the stars and rank from before the new stars. A full bar raises
    // the rank by one, held at the last rank, and stars left over start another fill from 0 in the
    // new rank.
    engine::Routine UpdateProgressBar(int32_t stars, int32_t missionCurrentStars,
                                      int32_t currentRank);
    engine::Routine ScaleUpDown(engine::Ref<engine::SceneObject> object, float targetScale,
                                float time);

protected:
    void Awake() override;

private:
    void PlaceOffScreen();
    void RunOrQueue(engine::Routine routine);
    void StartNextQueued();
    void UpdateMissionTab(int32_t slot);
    void FinishMission(int32_t slot);
    float BarFill() const;
    void SetBarFill(float fill);
    void PopRankTexts();
    // stars goes by reference because UpdateProgressBar reads it again after the fill: a value
    // above zero on a full bar means a further fill is due.
    float BarTarget(int32_t& stars, int32_t missionCurrentStars, int32_t currentRank);
    engine::Routine FillBar(float target);
    engine::Routine RankUp(int32_t nextRank);
};
