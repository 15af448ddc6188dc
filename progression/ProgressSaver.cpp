/*
 * Creates one persistent component on demand and saves progress through it when the app pauses or
 * quits; resuming saves nothing.
 */
#include "progression/ProgressSaver.h"

#include "core/PlayerData.h"
#include "engine/scene/World.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"

ProgressSaver& ProgressSaver::Ensure() {
    if (ProgressSaver* saver = s_Instance.Get()) {
        return *saver;
    }
    engine::World& world = engine::World::Get();
    engine::SceneObject& holder = world.Create(kObjectName);
    world.DontDestroyOnLoad(holder);
    ProgressSaver& saver = holder.AddComponent<ProgressSaver>();
    s_Instance = saver;
    return saver;
}

void ProgressSaver::SaveNow() {
    Mission::SaveAll();
    Achievements::SaveAll();
    // Comes last, because the rank is written into PlayerData and an earlier flush would miss it.
    PlayerData::SaveAll();
}

void ProgressSaver::OnApplicationPause(bool paused) {
    if (paused) {
        SaveNow();
    }
}

void ProgressSaver::OnApplicationQuit() {
    SaveNow();
}
