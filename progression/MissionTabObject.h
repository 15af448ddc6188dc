#pragma once
// One mission row of a screen: the description, the progress as "n / goal", the star icon of the
// level, SKIP or COMPLETE, and the completion animation that pops the star and slides the row out
// to the right and back in from the left with the mission that replaced it. Its routines run on
// the run controller, so that they go on while the screen is hidden; a run that starts playing
// cuts them short.
//
//     row.UpdateWithMission(&Mission::OneStarMissions[Mission::CurrentMissionA], true);
//     Mission::UpdateCurrentMissionSet();
//     row.AnimateComplete(&Mission::OneStarMissions[Mission::CurrentMissionA]);
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"

#include <cstdint>
#include <vector>

class Mission;

class MissionTabObject {
public:
    // The start position of a row whose home has not been captured yet.
    static constexpr engine::Vec3 NotCaptured{0, 1000, 0};
    static constexpr engine::Vec3 StarPopScale{1.2f, 1.2f, 1.2f};
    static constexpr float StarPopTime = 0.7f;
    static constexpr float SlideTime = 1.0f;
    static constexpr float SlideDistance = 5;
    // Into the second half of the slide, when the row is heard coming back.
    static constexpr float ForwardClickAt = 0.4f;

    MissionTabObject() = default;
    MissionTabObject(const MissionTabObject&) = delete;
    MissionTabObject& operator=(const MissionTabObject&) = delete;
    ~MissionTabObject();

    engine::Ref<engine::SceneObject> ParentObject;
    engine::Ref<engine::TextMesh> Description;
    engine::Ref<engine::TextMesh> Progress;
    engine::Ref<engine::TextMesh> Skip;
    engine::Ref<engine::TextMesh> SkipBack;
    // Icon i shows a level of i + 1 stars.
    std::vector<engine::Ref<engine::SceneObject>> Stars;
    engine::Ref<engine::Button> SkipMissionButton;
    engine::Ref<engine::SceneObject> SkipMission;
    engine::Ref<engine::SceneObject> CompleteMission;
    Mission* currentMission = nullptr;
    Mission* nextMission = nullptr;
    engine::Vec3 startPos = NotCaptured;
    int32_t activeStars = 0;
    bool IsAnimating = false;

    void UpdateWithMission(Mission* mission, bool resetPos);
    void ResetToStartPos();
    void AnimateComplete(Mission* next);

    engine::Routine ScaleUpDown(engine::Ref<engine::SceneObject> object, engine::Vec3 targetScale,
                                float time);
    engine::Routine ScrollOffThenOnScreen(engine::Ref<engine::SceneObject> object,
                                          engine::Vec3 posOffScreenRight,
                                          engine::Vec3 posOffScreenLeft, float time);

    // The progress text: "1,250 / 2,500".
    static std::string ProgressText(const Mission& mission);

private:
    bool ValidStar(int32_t index) const;
    void ShowState(bool complete);
    void StopRoutines();

    engine::RoutineHandle popRoutine_;
    engine::RoutineHandle slideRoutine_;
};
