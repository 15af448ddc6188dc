#pragma once
// What the advert, consent and rating tests share: a launch with the desktop's services and its
// platform stand-ins, frames of game time that give the stand-ins' thread time to answer, and
// recorders of the advert blocker and of the app's focus.
#include "ServiceFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "services/GameAdverts.h"
#include "services/QLAdMobManager.h"
#include "standins/DesktopPlatformServices.h"

#include <vector>

namespace services_test {

// Starts the services as the program does: settings, plug-ins, the main-thread queue.
inline void StartPlatform(const std::filesystem::path& folder) {
    DesktopServices::Start(engine::DataFolder(folder));
    DesktopPlatformServices::Start(engine::DataFolder(folder));
}

// Frames of 1/60 s, each given a moment for the stand-ins' thread.
inline void RunSeconds(double seconds) {
    const long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

// What the app heard of its focus, in order.
class FocusRecorder : public engine::Component {
public:
    std::vector<bool> heard;

protected:
    void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};

inline FocusRecorder& RecordFocus() {
    engine::SceneObject& object = engine::World::Get().Create("FocusRecorder");
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<FocusRecorder>();
}

// Every raise and drop of the advert blocker, true for raised.
inline std::shared_ptr<std::vector<bool>> RecordBlocker() {
    auto record = std::make_shared<std::vector<bool>>();
    QLAdMobManager::AddListenerAdvertBlocker([record](bool on) { record->push_back(on); });
    return record;
}

// The adverts as the game creates them, once every format of the stand-in has loaded.
inline void CreateAdvertsAndWait() {
    GameAdverts::CreateAdverts();
    ASSERT_TRUE(RunFramesUntil([] {
        return QLAdMobManager::CreationStatus() == QLAdMobCreationStatus::Created &&
               QLAdMobManager::Banner().IsLoaded();
    }));
}

} // namespace services_test
