/*
 * Builds the services in order at start and ends their shared thread at exit. The three plug-ins
 * get the same worker and journal, so one Stop ends the posting for them all.
 */
#include "standins/DesktopServices.h"

#include "services/QLBaseDefaults.h"
#include "services/QLFirebaseData.h"
#include "services/RuntimeUtility.h"
#include "services/ServicePlugins.h"
#include "services/ServiceSettings.h"
#include "standins/DesktopAnalytics.h"
#include "standins/DesktopAttribution.h"
#include "standins/DesktopNative.h"

std::vector<SettingsProblem> DesktopServices::Start(const engine::DataFolder& folder) {
    std::vector<SettingsProblem> problems = ServiceSettings::Load(folder);
    worker_ = std::make_shared<PluginWorker>("DesktopServices");
    journal_ = std::make_shared<EventJournal>(folder);
    ServicePlugins::Install(std::make_shared<DesktopAnalytics>(
                                journal_, worker_, QLFirebaseData::Instance().remoteConfigAddress),
                            std::make_shared<DesktopAttribution>(journal_, worker_),
                            std::make_shared<DesktopNative>(journal_, worker_));
    RuntimeUtility::Create();
    QLBaseDefaults::InitialiseOnLoad();
    return problems;
}

void DesktopServices::Stop() {
    // Null when Start has not run. The pointer is kept after stopping, since the plug-ins hold the
    // same worker.
    if (worker_) {
        worker_->Stop();
    }
}
