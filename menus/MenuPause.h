#pragma once
// The full screen that stops a run: the daily word with the time left until midnight and the
// next daily prize, the three active missions (each can be skipped for coins), and the buttons
// to resume (through the heads-up display's 3-2-1 countdown), go home, or open the settings or
// the shop over it. While it shows, the game is paused and so is every sound.
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "menus/IMenu.h"
#include "progression/MissionTabObject.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class TextMesh;
} // namespace engine
class GamePlayer;
class Mission;

class MenuPause : public IMenu {
public:
    static constexpr float PartStagger = 0.04f;
    static constexpr int32_t SkipPricePerStar = 2500;
    static constexpr const char* HomeTitle = "Main Menu";
    static constexpr const char* HomeText = "Are you sure you want to go back to the menu?";
    static constexpr const char* SkipTitle = "Are You Sure? ";

    // Scene-set.
    engine::Ref<engine::Button> ResumeButton;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> ShopButton;
    engine::Ref<engine::Button> SettingsButton;
    engine::Ref<engine::SceneObject> ResumeObject;
    engine::Ref<engine::SceneObject> HomeObject;
    engine::Ref<engine::SceneObject> ShopObject;
    engine::Ref<engine::SceneObject> SettingsObject;
    engine::Ref<engine::SceneObject> DailyObject;
    engine::Ref<engine::SceneObject> MissionsObject;
    engine::Ref<engine::SceneObject> TitleObject;
    engine::Vec3 leftOffset{-3, 0, 0};
    engine::Ref<engine::TextMesh> TimeRemaining;
    engine::Ref<engine::SceneObject> WODHolder;
    engine::Ref<engine::SceneObject> DayCompleteHolder;
    engine::Ref<engine::TextMesh> WODOutline;
    engine::Ref<engine::TextMesh> WOD;
    engine::Ref<engine::TextMesh> PrizeText;
    engine::Ref<engine::SceneObject> PrizeCoin;
    engine::Ref<engine::SceneObject> PrizeGem;
    std::array<MissionTabObject, 3> MissionTabs;

    // Recorded on the first frame.
    engine::Vec3 origResumePos{0};
    engine::Vec3 origHomePos{0};
    engine::Vec3 origShopButtonPos{0};
    engine::Vec3 origSettingsButtonPos{0};
    engine::Vec3 origDailyPos{0};
    engine::Vec3 origMissionsPos{0};
    engine::Vec3 origTitlePos{0};
    engine::Ref<::GamePlayer> m_PlayerObject;
    bool m_Animating = false;
    int32_t m_PreviousSecond = -1;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void BackButtonOnClick();
    void MainMenuButtonOnClick();
    void SettingsButtonOnClick();
    void ShopButtonOnClick();
    void FinishMissionAOnClick();
    void FinishMissionBOnClick();
    void FinishMissionCOnClick();
    void SkipMission(Mission& missionToSkip, int32_t abc);
    void SkipMissionAfterPopup(Mission& missionToSkip, int32_t abc);
    void UpdateMissionTabA();
    void UpdateMissionTabB();
    void UpdateMissionTabC();

    // "HH:MM:SS" left from that local time of day until the next midnight.
    static std::string TimeUntilMidnight(std::chrono::seconds sinceLocalMidnight);

protected:
    void Start() override;
    void Update() override;

private:
    struct Part {
        engine::Ref<engine::SceneObject> object;
        engine::Vec3 rest;
    };

    engine::Routine ShowRoutine();
    engine::Routine AnimatedHide(std::function<void()> finishAction, bool canAnimate);
    engine::Routine HideMe();
    void ShowDailyWord();
    void ShowMissions();
    void ShowPrize();
    void UpdateClock();
    void FinishMission(int32_t row);
    void UpdateMissionTab(int32_t row);
    void Slide(const Part& part, bool out) const;
    void PlaceOff(const Part& part) const;
    void GoHome();
    bool InFront() const; // no screen stands over this one
    std::array<Part, 7> Parts() const;

    engine::WaitForSeconds stagger_{PartStagger};
};
