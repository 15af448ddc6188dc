#pragma once
// Keeps mission and achievement progress that was reported after the end-of-run save: a run's
// play count, shop purchases, the score feats. It stores and flushes the progression records when
// the app goes to the background or quits, since a phone may end a background app unannounced.
// It makes itself, on a persistent object, the first time the missions are loaded.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

class ProgressSaver : public engine::Component {
public:
    static constexpr const char* kObjectName = "ProgressSaver";

    // The saver of this launch, made when there is none.
    static ProgressSaver& Ensure();
    // Stores every changed mission, the rank and the achievements, and flushes the store.
    static void SaveNow();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static inline engine::Ref<ProgressSaver> s_Instance;
};
