#pragma once
// The daily-task tab of the missions hub: the five-day reward ladder with ticks on the days done,
// the reward of the current day, the word of the day with the letters collected so far (or the
// day-complete panel), and the time left until local midnight.
//
//     NMenuManager::Manager->DisplayDailyTaskMenu();
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class MenuDailyTask : public IMenu {
public:
    class TaskPanel {
    public:
        engine::Ref<engine::TextMesh> Prize;
        engine::Ref<engine::SceneObject> CompleteTick;

        void UpdateInfo(int32_t pos) const;
    };

    engine::Ref<engine::Button> BackButton, MissionsButton, DailyTaskButton, Achievements;
    engine::Ref<engine::SceneObject> BackButtonObject, MissionsObject, DailyTaskObject,
        AchievementsObject, PanelObject;
    engine::Vec3 initialBackPosition{0}, initialMissionPosition{0}, initialDailyTaskPosition{0},
        initialAchievementsPosition{0}, initialPanelPosition{0};
    float YOffscreenOffset = 10;
    engine::Ref<engine::TextMesh> TimeRemainingLabel, WOD, WODOutline, Prize;
    engine::Ref<engine::SceneObject> WODHolder, DayCompleteHolder, PrizeCoin, PrizeGem;
    std::array<TaskPanel, 5> TaskPanels;
    int32_t m_PreviousSecond = -1;
    bool pressedSignIn = false;
    bool AnimatingMenu = false;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void BackButtonOnClick();
    void MissionsButtonOnClick();
    void AchievementsButtonOnClick();
    void DailyTaskButtonOnClick() {}
    void PositionWOD();

    // Hours, minutes and seconds of a span, two digits each: "07:04:09".
    static std::string ClockText(std::chrono::seconds span);
    // From now to the start of tomorrow, local time.
    static std::chrono::seconds UntilMidnight();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct SlidingPart {
        engine::SceneObject* object;
        engine::Vec3 home;
        float offset;
    };
    std::array<SlidingPart, 5> SlidingParts() const;
    void CaptureHomes();
    void RefreshTiles() const;
    void ShowPrize() const;
    void UpdateTimeLabel();
    engine::Routine SlideIn();
    engine::Routine SlideOut(std::function<void()> finish);

    bool homesCaptured_ = false;
    // The wall clock's second last looked at: the time zone's rules are read only once a second.
    int64_t checkedSecond_ = -1;
};
