#pragma once
// The desktop's outside services: the program's one call at start, before the first scene, and
// its one call at exit. Start reads settings.json from the data folder, installs the stand-in
// plug-ins (their journal in the same folder) and makes the main-thread queue.
//
//     DesktopServices::Start(engine::DataFolder::Main());
//     ... app->Run() ...
//     DesktopServices::Stop();
#include "engine/storage/DataFolder.h"
#include "services/SettingsReader.h"

#include <memory>
#include <vector>

class EventJournal;
class PluginWorker;

class DesktopServices {
public:
    // The settings file's problems, also logged.
    static std::vector<SettingsProblem> Start(const engine::DataFolder& folder);
    // Writes what the plug-ins still hold and ends their thread; later calls to them are dropped.
    static void Stop();

private:
    static inline std::shared_ptr<PluginWorker> worker_;
    static inline std::shared_ptr<EventJournal> journal_;
};
