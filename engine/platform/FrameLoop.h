#pragma once
// The steps of a frame in their order, one function each, so that a program without a window (a
// driver, a test) runs the very frame that Application runs. An exception out of a step is logged
// and ends that step only.
//
//     FrameLoop::BeginTime(1.0 / 60);  // the frame's real time
//     FrameLoop::BeginInput();         // then feed Input with the frame's events
//     FrameLoop::ProcessInput();
//     FrameLoop::Logic();
//     if (drawing) { FrameLoop::Draw(); window.Swap(); }
//     FrameLoop::Finish();
namespace engine {

class FrameLoop {
public:
    static void BeginTime(double seconds);
    static void BeginInput();
    // Key gestures, presses of controls, clicks on colliders.
    static void ProcessInput();
    static void RunStart();
    static void RunUpdate();
    static void ResumeFrameRoutines();
    static void Animate();
    static void RunLateUpdate();
    static void Draw();
    static void ResumeEndOfFrameRoutines();
    static void RunDestruction();
    static void ApplyScenes();
    // Sound and HTTP.
    static void UpdateServices();

    // RunStart to RunLateUpdate.
    static void Logic();
    // ResumeEndOfFrameRoutines to UpdateServices, then the heap's trim now and then.
    static void Finish();
};

} // namespace engine
