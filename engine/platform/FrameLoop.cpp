/*
 * Maps each step of a frame to a call into the engine's subsystems and groups the steps into Logic
 * and Finish. Step guards input, animation, drawing, scene loading and services one by one, while
 * the World and RoutineScheduler calls go straight through. Data passes between steps through
 * shared state: BeginTime sets the Time values read later, and ProcessInput works on the touches
 * and keys held by Input.
 */
#include "engine/platform/FrameLoop.h"

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/HeapTrim.h"
#include "engine/platform/KeyGestures.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// Catches whatever a step throws, so failed key gestures still let control input and collider
// clicks run in the same frame. The rest of the failed step is skipped.
template <class F> void Step(const char* name, F&& step) {
    try {
        step();
    } catch (...) {
        Log::CurrentException(name);
    }
}

// A real touch that begins off the controls clicks the collider under it.
void DispatchClicks() {
    Camera* camera = Camera::Main();
    // Without a main camera the loop never starts, as there is no ray to cast.
    for (int i = 0; camera && i < Input::TouchCount(); ++i) {
        const Touch& touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began && !touch.synthetic &&
            !UiInput::IsTouchOverControl(touch.fingerId)) {
            Physics::DispatchMouseDown(camera->ScreenPointToRay(touch.position));
        }
    }
}

} // namespace

void FrameLoop::BeginTime(double seconds) {
    Time::BeginFrame(seconds);
}

void FrameLoop::BeginInput() {
    Input::BeginFrame();
}

void FrameLoop::ProcessInput() {
    // Gestures run first, since they feed touches into Input that collider clicks then go through.
    Step("key gestures", [] { KeyGestures::Update(Time::UnscaledDeltaTime()); });
    Step("control input", [] { UiInput::Process(); });
    Step("collider clicks", DispatchClicks);
}

void FrameLoop::RunStart() {
    World::Get().RunStart();
}

void FrameLoop::RunUpdate() {
    World::Get().RunUpdate();
}

void FrameLoop::ResumeFrameRoutines() {
    RoutineScheduler::Get().ResumeFrameRoutines();
}

void FrameLoop::Animate() {
    Step("animation", [] { Animation::AdvanceAll(Time::DeltaTime()); });
}

void FrameLoop::RunLateUpdate() {
    World::Get().RunLateUpdate();
}

void FrameLoop::Draw() {
    Step("drawing", [] {
        // Both calls share one Step, so an exception in the refresh also skips the renderer for
        // this frame.
        Widget::RefreshAll();
        Renderer::Draw();
    });
}

void FrameLoop::ResumeEndOfFrameRoutines() {
    RoutineScheduler::Get().ResumeEndOfFrameRoutines();
}

void FrameLoop::RunDestruction() {
    World::Get().RunDestruction();
}

void FrameLoop::ApplyScenes() {
    Step("scene loading", [] { Scenes::ApplyPending(); });
}

void FrameLoop::UpdateServices() {
    Step("sound", [] { Audio::Update(); });
    Step("http", [] { Http::Update(); });
}

void FrameLoop::Logic() {
    RunStart();
    RunUpdate();
    ResumeFrameRoutines();
    Animate();
    RunLateUpdate();
}

void FrameLoop::Finish() {
    ResumeEndOfFrameRoutines();
    RunDestruction();
    ApplyScenes();
    UpdateServices();
    // Unscaled time keeps the trim period in real seconds: at 60 frames per second, 30 seconds are
    // about 1800 frames.
    HeapTrim::AfterFrame(Time::UnscaledDeltaTime());
}

} // namespace engine
