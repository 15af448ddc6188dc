#pragma once
// Scenes by name. A scene is code that makes its objects; loading one destroys every object not
// kept across scenes at the end of the frame and builds the new scene in their place. A background
// load first runs the scene's preparation on a worker thread and may hold the switch.
//
//     Scenes::Register({"main", PrepareMain, BuildMain});
//     Scenes::PrepareAhead("main");     // optional: reading starts now, behind other work
//     auto load = Scenes::LoadAsync("main");
//     load->SetAllowActivation(false);  // ... later: true
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using ProgressReport = std::function<void(float fraction)>;

struct SceneDefinition {
    std::string name;
    // Optional; runs on a worker thread and may only load resources.
    std::function<void(const ProgressReport&)> prepare;
    // Makes the scene's objects, on the main thread.
    std::function<void()> build;
};

class AsyncSceneLoad {
public:
    // 0 to 0.9 while preparing, 0.9 while the switch is held, 1 once switched.
    float Progress() const { return progress_.load(); }
    bool IsDone() const { return done_.load(); }
    bool AllowActivation() const { return allowActivation_.load(); }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class Scenes;
    std::atomic<float> progress_{0};
    std::atomic<bool> prepared_{false};
    std::atomic<bool> done_{false};
    std::atomic<bool> allowActivation_{true};
    std::string name_;
};

class Scenes {
public:
    static void Register(SceneDefinition scene);
    static bool Exists(std::string_view name);
    // Switches at the end of this frame; an unknown name is logged and ignored.
    static void Load(std::string_view name);
    static std::shared_ptr<AsyncSceneLoad> LoadAsync(std::string_view name);
    // Starts the scene's preparation on the worker now; a later LoadAsync of it goes on from where
    // that got to instead of starting again. Nothing is switched. Does nothing without background
    // loading, so that a run on a fixed frame time stays the same.
    static void PrepareAhead(std::string_view name);
    // With false, a background load prepares inside LoadAsync instead, so that a run on a fixed
    // frame time switches scenes at the same frame every time.
    static void SetBackgroundLoading(bool background);
    static const std::string& ActiveName();
    // Waits for a preparation still under way: it fills the engine's caches, which must outlive
    // it. The application calls this as it closes.
    static void Shutdown();
    // The frame loop's step at the end of a frame.
    static void ApplyPending();

private:
    static void Prepare(AsyncSceneLoad& load,
                        const std::function<void(const ProgressReport&)>& prepare);
    static std::shared_ptr<AsyncSceneLoad> StartPreparing(std::string_view name);
};

} // namespace engine
