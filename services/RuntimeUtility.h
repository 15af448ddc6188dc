#pragma once
// The plug-in runtime's main-thread queue. Outside services call back on threads of their own;
// each callback hands a closure to AddThreadSafeAction, and the closures run in order on the main
// thread in the next frame. The component lives on a persistent object and drains the queue in its
// per-frame callback, so the program only has to call Create() once before the first scene.
//
//     RuntimeUtility::Create();                                 // at start, main thread
//     RuntimeUtility::AddThreadSafeAction([=] { Handle(v); });  // from any thread
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <mutex>

class RuntimeUtility : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* kObjectName = "QLRuntimeUtility";

    // Makes the persistent object once; later calls do nothing.
    static void Create();
    // The instance, made (without the log line) when there is none yet.
    static RuntimeUtility& Instance();
    // Any thread. Throws std::logic_error when Create() has not run: nothing is queued then.
    static void AddThreadSafeAction(Action action);

    ~RuntimeUtility() override;

protected:
    void Update() override;

private:
    static RuntimeUtility& Make();
    void Drain();

    // Guarded by queueLock_, as is instanceObject: other threads read both.
    std::deque<Action> threadSafeQueue;
    static inline std::mutex queueLock_;
    static inline RuntimeUtility* instanceObject = nullptr;
};
