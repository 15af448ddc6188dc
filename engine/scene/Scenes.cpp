/*
 * Records requests to change scene and carries them out in ApplyPending, at the end of a frame.
 * Load only stores a name, while LoadAsync and PrepareAhead run the scene's preparation on a
 * single worker thread, which reports back through the atomics of a shared AsyncSceneLoad.
 * Starting a preparation joins the previous one first, so the caller may block until that has
 * ended. Both kinds of load end in Build, which clears the old scene and makes the new one.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <map>
#include <thread>

namespace engine {

namespace {

constexpr float kPreparedProgress = 0.9f;

struct SceneState {
    std::map<std::string, SceneDefinition, std::less<>> scenes;
    std::string active;
    std::string pending;
    std::shared_ptr<AsyncSceneLoad> async;
    // Being prepared ahead of its LoadAsync.
    std::shared_ptr<AsyncSceneLoad> ahead;
    std::thread worker;
    bool background = true;
};

// Never destroyed: a background load still running at exit must not end the process.
SceneState& State() {
    static auto* state = new SceneState;
    return *state;
}

void JoinWorker() {
    if (State().worker.joinable()) {
        State().worker.join();
    }
}

void Build(const SceneDefinition& scene) {
    World& world = World::Get();
    world.ClearScene();
    State().active = scene.name;
    // The catch below makes sure that EndBatch runs even when the build throws; the new name stays
    // active in that case.
    world.BeginBatch();
    try {
        scene.build();
    } catch (...) {
        Log::CurrentException("Scenes: building '" + scene.name + "'");
    }
    world.EndBatch();
}

} // namespace

void Scenes::SetBackgroundLoading(bool background) {
    State().background = background;
}

// Registering a name again replaces its definition.
void Scenes::Register(SceneDefinition scene) {
    std::string name = scene.name;
    State().scenes[name] = std::move(scene);
}

bool Scenes::Exists(std::string_view name) {
    return State().scenes.contains(name);
}

void Scenes::Load(std::string_view name) {
    if (!Exists(name)) {
        Log::Error("Scenes: Load() - no scene named '{}'", name);
        return;
    }
    State().pending = std::string(name);
}

std::shared_ptr<AsyncSceneLoad> Scenes::LoadAsync(std::string_view name) {
    if (State().ahead && State().ahead->name_ == name) {
        // Takes over the preparation under way, however far it has got.
        State().async = std::exchange(State().ahead, nullptr);
        return State().async;
    }
    auto load = StartPreparing(name);
    if (load) {
        State().async = load;
        return load;
    }
    // An unknown name still gives a load that can be used without a null check, but its progress
    // stays 0 and it is never done.
    load = std::make_shared<AsyncSceneLoad>();
    load->name_ = std::string(name);
    return load;
}

void Scenes::Shutdown() {
    JoinWorker();
}

void Scenes::PrepareAhead(std::string_view name) {
    if (!State().background || (State().ahead && State().ahead->name_ == name)) {
        return;
    }
    State().ahead = StartPreparing(name);
}

// The load of a registered scene with its preparation started (or, without background loading,
// done); none for an unknown name.
std::shared_ptr<AsyncSceneLoad> Scenes::StartPreparing(std::string_view name) {
    const auto it = State().scenes.find(name);
    if (it == State().scenes.end()) {
        Log::Error("Scenes: no scene named '{}' to prepare", name);
        return nullptr;
    }
    auto load = std::make_shared<AsyncSceneLoad>();
    load->name_ = std::string(name);
    // Assigning to a std::thread that is still joinable would terminate the process.
    JoinWorker();
    State().ahead.reset();
    // A copy, so that registering the scene again cannot change the function while the worker runs
    // it.
    const auto prepare = it->second.prepare;
    if (!State().background) {
        Prepare(*load, prepare);
        return load;
    }
    // The lambda shares ownership of the load, which therefore lives until the worker is done even
    // if everyone else drops it.
    State().worker = std::thread([load, prepare] { Prepare(*load, prepare); });
    return load;
}

void Scenes::Prepare(AsyncSceneLoad& load,
                     const std::function<void(const ProgressReport&)>& prepare) {
    if (prepare) {
        try {
            prepare([&load](float f) {
                // A report of 0.5 shows as 0.45, and one of 2 is clamped and shows as 0.9.
                load.progress_ = std::clamp(f, 0.0f, 1.0f) * kPreparedProgress;
            });
        } catch (...) {
            Log::CurrentException("Scenes: preparing '" + load.name_ + "'");
        }
    }
    load.progress_ = kPreparedProgress;
    // Set last and also after an exception, so a failed preparation does not hold up the switch.
    load.prepared_ = true;
}

const std::string& Scenes::ActiveName() {
    return State().active;
}

void Scenes::ApplyPending() {
    SceneState& s = State();
    if (s.async && s.async->prepared_ && s.async->AllowActivation()) {
        JoinWorker();
        // Taken out of the state before building, so that a LoadAsync made by the build is kept
        // for a later frame.
        const auto load = std::move(s.async);
        s.async.reset();
        if (const auto it = s.scenes.find(load->name_); it != s.scenes.end()) {
            Build(it->second);
        }
        load->progress_ = 1.0f;
        load->done_ = true;
    }
    if (!s.pending.empty()) {
        const std::string name = std::exchange(s.pending, {});
        JoinWorker(); // a preparation ahead may still be loading what the build loads
        if (s.ahead && s.ahead->name_ == name) {
            s.ahead.reset();
        }
        // The name is present: Load checked it, and registered scenes are not removed.
        Build(s.scenes.at(name));
    }
}

} // namespace engine
