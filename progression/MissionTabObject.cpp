/*
 * Fills a mission row and runs its completion animation as two chained routines on the run
 * controller: the star pops, then the row slides out, takes the next mission and slides back in.
 * Both routines work on this row's fields, so they are stopped before a new animation and on
 * destruction. UpdateWithMission has to come before AnimateComplete, which needs a current mission
 * and a valid star.
 */
#include "progression/MissionTabObject.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "engine/scene/Time.h"
#include "menus/RefSetters.h"
#include "progression/Mission.h"
#include "progression/MissionDescription.h"
#include "run/csTottergo.h"

#include <algorithm>
#include <cmath>

namespace {

using ref_setters::SetActive;
using ref_setters::SetText;

constexpr const char* kSkipText = "SKIP";
constexpr const char* kCompleteText = "COMPLETE";

bool RunPlaying() {
    return GameData::GameState == GameState::Playing;
}

// A length of zero or less counts as finished, which avoids dividing by zero.
float Fraction(float elapsed, float length) {
    return length > 0 ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1.0f;
}

// NaN and infinity have no integer value and show as 0. Cutting the fraction keeps 2499.6 of 2500
// at 2,499, so the text does not claim a goal that is still open.
int32_t Whole(float value) {
    return std::isfinite(value) ? static_cast<int32_t>(value) : 0;
}

} // namespace

// The routines are members that use this row after each wait, so they must not outlive it.
MissionTabObject::~MissionTabObject() {
    StopRoutines();
}

void MissionTabObject::StopRoutines() {
    if (csTottergo* host = csTottergo::Instance.Get()) {
        host->StopRoutine(popRoutine_);
        host->StopRoutine(slideRoutine_);
    }
}

std::string MissionTabObject::ProgressText(const Mission& mission) {
    return MissionDescription::FormatWhole(Whole(mission.Progress())) + " / " +
           MissionDescription::FormatWhole(mission.Goal());
}

bool MissionTabObject::ValidStar(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(Stars.size()) &&
           Stars[static_cast<size_t>(index)];
}

void MissionTabObject::ShowState(bool complete) {
    SetActive(SkipMission, !complete);
    SetActive(CompleteMission, complete);
    SetText(Skip, complete ? kCompleteText : kSkipText);
    SetText(SkipBack, complete ? kCompleteText : kSkipText);
}

void MissionTabObject::UpdateWithMission(Mission* mission, bool resetPos) {
    engine::SceneObject* parent = ParentObject.Get();
    // Captured before the mission check, so even a call with null records the home. Later calls
    // keep it, as the row may then be in mid-slide.
    if (parent && startPos == NotCaptured) {
        startPos = parent->transform().LocalPosition();
    }
    if (!mission) {
        return;
    }
    ShowState(mission->Progress() >= static_cast<float>(mission->Goal()));
    for (const auto& star : Stars) {
        SetActive(star, false);
    }
    SetText(Description, Mission::GenerateDescriptionFromMission(*mission));
    if (mission->Type() == MissionType::NoMoreMissions) {
        SetText(Progress, "");
    } else {
        // Levels count from 1 and icons from 0: a two-star level lights Stars[1].
        if (ValidStar(mission->Stars() - 1)) {
            activeStars = mission->Stars() - 1;
            SetActive(Stars[static_cast<size_t>(activeStars)], true);
        }
        SetText(Progress, ProgressText(*mission));
    }
    currentMission = mission;
    if (resetPos) {
        ResetToStartPos();
    }
}

void MissionTabObject::ResetToStartPos() {
    if (engine::SceneObject* parent = ParentObject.Get(); parent && startPos != NotCaptured) {
        parent->transform().SetLocalPosition(startPos);
    }
    IsAnimating = false;
}

void MissionTabObject::AnimateComplete(Mission* next) {
    // Stored first because the slide reads this field only halfway through, long after this call
    // has returned.
    nextMission = next;
    if (!currentMission || !ValidStar(activeStars)) {
        return;
    }
    csTottergo* host = csTottergo::Instance.Get();
    if (!host) {
        // Nothing to animate on: the row simply shows its new mission.
        UpdateWithMission(next, true);
        return;
    }
    // A slide cut short by this one would otherwise leave the row off its place.
    StopRoutines();
    ResetToStartPos();
    // Has to follow ResetToStartPos, which clears the flag.
    IsAnimating = true;
    popRoutine_ = host->StartRoutine(
        ScaleUpDown(Stars[static_cast<size_t>(activeStars)], StarPopScale, StarPopTime));
}

engine::Routine MissionTabObject::ScaleUpDown(engine::Ref<engine::SceneObject> object,
                                              engine::Vec3 targetScale, float time) {
    if (!object) {
        co_return;
    }
    const engine::Vec3 rest = object->transform().LocalScale();
    const float half = time / 2;
    // Two passes of equal length: with StarPopTime, 0.35 seconds up to the target scale and 0.35
    // back to rest.
    for (int part = 0; part < 2; ++part) {
        const engine::Vec3 from = part == 0 ? rest : targetScale;
        const engine::Vec3 to = part == 0 ? targetScale : rest;
        for (float elapsed = 0; elapsed < half; elapsed += engine::Time::DeltaTime()) {
            if (RunPlaying() || !object) {
                co_return;
            }
            object->transform().SetLocalScale(glm::mix(from, to, Fraction(elapsed, half)));
            co_await engine::NextFrame();
        }
    }
    if (!object) {
        co_return;
    }
    // The loop ends before a fraction of 1 is applied, so the exact scale is set here.
    object->transform().SetLocalScale(rest);
    engine::SceneObject* row = ParentObject.Get();
    csTottergo* host = csTottergo::Instance.Get();
    if (row && host) {
        // Keeping y and z makes the slide purely horizontal.
        const engine::Vec3 at = row->transform().LocalPosition();
        slideRoutine_ = host->StartRoutine(
            ScrollOffThenOnScreen(ParentObject, engine::Vec3(SlideDistance, at.y, at.z),
                                  engine::Vec3(-SlideDistance, at.y, at.z), SlideTime));
    }
}

engine::Routine MissionTabObject::ScrollOffThenOnScreen(engine::Ref<engine::SceneObject> object,
                                                        engine::Vec3 posOffScreenRight,
                                                        engine::Vec3 posOffScreenLeft, float time) {
    if (!object) {
        co_return;
    }
    const float half = time / 2;
    const engine::Vec3 home = object->transform().LocalPosition();
    GameAudioController::PlayMissionBack();
    for (float elapsed = 0; elapsed < half; elapsed += engine::Time::DeltaTime()) {
        if (RunPlaying() || !object) {
            co_return;
        }
        object->transform().SetLocalPosition(
            glm::mix(home, posOffScreenRight, Fraction(elapsed, half)));
        co_await engine::NextFrame();
    }
    object->transform().SetLocalPosition(posOffScreenLeft);
    // The mission changes at the turn, before the row moves back in. The false matters: a reset
    // would put the row home at once and clear IsAnimating in mid-slide.
    UpdateWithMission(nextMission, false);
    bool clicked = false;
    for (float elapsed = 0; elapsed < half;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        // This half lasts 0.5 seconds, so the sound comes near its end; the flag keeps later
        // frames from repeating it.
        if (elapsed > ForwardClickAt && !clicked) {
            GameAudioController::PlayMissionForward();
            clicked = true;
        }
        if (RunPlaying() || !object) {
            co_return;
        }
        // Here the wait comes before the move, so the last step can overshoot: 0.51 of 0.5 is
        // clamped to 1 and the row lands exactly on home.
        object->transform().SetLocalPosition(
            glm::mix(posOffScreenLeft, home, Fraction(elapsed, half)));
    }
    IsAnimating = false;
}
