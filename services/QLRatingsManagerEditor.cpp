/*
 * Logs the rating request, then lets the base class store the flag.
 */
#include "services/QLRatingsManagerEditor.h"

#include "engine/scene/Log.h"

void QLRatingsManagerEditor::AskToRate() {
    engine::Log::Info("Asking to rate");
    QLRatingsManager::AskToRate();
}
