/*
 * Places the main camera for the menus, measures the frame rate once per controller and converts
 * times, ranges and screen fractions. A camera move either glides through a tween or jumps to the
 * preset, and does nothing without a main camera. CheckFPS gathers its counts across frames and
 * hands a low result to ApplyLowFrameRateQuality.
 */
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Tween.h"
#include "run/csTottergo.h"

#include <chrono>

namespace {

engine::SceneObject* MainCameraObject() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? &camera->object() : nullptr;
}

void PlaceCamera(const CutsceneCameraTransform& preset) {
    if (engine::SceneObject* camera = MainCameraObject()) {
        camera->transform().SetPositionAndRotation(preset.CamPosition,
                                                   engine::Euler(preset.CamRotation));
    }
}

} // namespace

void csTottergo::ApplyCameraTransform(const CutsceneCameraTransform& preset) {
    ApplyCameraTransform(preset, CameraMoveSeconds);
}

void csTottergo::ApplyCameraTransform(const CutsceneCameraTransform& preset, float time) {
    if (engine::SceneObject* camera = MainCameraObject()) {
        engine::Tween::Position(*camera, preset.CamPosition, time, engine::Ease::EaseOut);
        engine::Tween::Rotation(*camera, preset.CamRotation, time, engine::Ease::EaseOut);
    }
}

void csTottergo::ApplyInstantCameraTransform(const CutsceneCameraTransform& preset,
                                             bool useCoroutine) {
    if (useCoroutine) {
        StartRoutine(LateCameraMove(preset));
    } else {
        PlaceCamera(preset);
    }
}

// The preset is taken by value because the caller's object may be gone when the routine resumes at
// the end of the frame.
engine::Routine csTottergo::LateCameraMove(CutsceneCameraTransform preset) {
    co_await waitForEndFrame;
    PlaceCamera(preset);
}

// Skips the first 5 s of play, counts frames for about 10 s, and judges on the call after that.
// 250 frames in 10 s give 25, below the floor of 30, so quality drops. Clearing shouldCheckFPS
// makes it a single measurement.
void csTottergo::CheckFPS() {
    if (!shouldCheckFPS || GameData::GameState != GameState::Playing) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (preCheckTime < preCheckWait) {
        preCheckTime += dt;
        return;
    }
    if (timeCounter < refreshTime) {
        ++frameCounter;
        timeCounter += dt;
        return;
    }
    lastFramerate = static_cast<float>(frameCounter) / timeCounter;
    frameCounter = 0;
    timeCounter = 0;
    shouldCheckFPS = false;
    engine::Log::Info("FPS = {}", lastFramerate);
    if (lastFramerate < FrameRateFloor) {
        ApplyLowFrameRateQuality();
    }
}

// The index in the name list is the quality level. If no level is called Poor, nothing changes,
// the target frame rate included.
void csTottergo::ApplyLowFrameRateQuality() {
    const std::vector<std::string> names = engine::Quality::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != "Poor" && names[i] != "poor") {
            continue;
        }
        const int current = engine::Quality::Level();
        if (static_cast<int>(i) == current) {
            engine::Log::Info("Quality Setting already set to 'Poor'!");
            continue;
        }
        engine::Log::Info("Quality level = {}. Setting to {}", names[static_cast<size_t>(current)],
                          names[i]);
        engine::Quality::SetLevel(static_cast<int>(i), true);
        engine::Quality::SetTargetFrameRate(LowTargetFrameRate);
        PlayerData::SetIsLowQualityDevice(true);
    }
}

engine::Rect csTottergo::screenRect(float tx, float ty, float tw, float th) const {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    return {width * tx, height * ty, width * tw, height * th};
}

// Linear and not clamped: from 0..10 to 100..200, 2.5 gives 125 and 12 gives 220. The ends a and b
// must differ, as their difference is the divisor.
float csTottergo::ConvertRange(float a, float b, float c, float d, float value) {
    return (value - a) * ((d - c) / (b - a)) + c;
}

double csTottergo::GetTime() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(engine::Clock::Now().time_since_epoch()).count();
}

// Negative once the date has passed; the cast drops the fraction towards zero, so 1.9 s ahead
// counts as 1.
int64_t csTottergo::SecondsFromNow(engine::Clock::TimePoint date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date - engine::Clock::Now()).count();
}
