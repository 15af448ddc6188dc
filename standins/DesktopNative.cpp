/*
 * Answers the game's native requests without leaving the program: a link is logged at once and
 * then queued as a JSON line for the event journal, and asking after another app gets a fixed no.
 */
#include "standins/DesktopNative.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"

#include <nlohmann/json.hpp>

DesktopNative::DesktopNative(std::shared_ptr<EventJournal> journal,
                             std::shared_ptr<PluginWorker> worker)
    : journal_(std::move(journal))
    , worker_(std::move(worker)) {}

void DesktopNative::OpenUrl(const std::string& url) {
    engine::Log::Info("DesktopNative:: Open link {}", url);
    // Each inner pair starts with a string, which makes the library build an object and not an
    // array.
    const nlohmann::ordered_json entry{{"time", engine::Clock::FormatUtc(engine::Clock::Now())},
                                       {"service", "native"},
                                       {"type", "openUrl"},
                                       {"url", url}};
    // Dumped before it is queued, so the task carries finished text.
    worker_->Post([journal = journal_, line = entry.dump()] { journal->Append(line); });
}

bool DesktopNative::HasLaunchIntent(const std::string& /*packageId*/) {
    return false;
}
