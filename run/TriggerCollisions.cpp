/*
 * Writes one log line per entry and changes no state.
 */
#include "run/TriggerCollisions.h"

#include "engine/scene/Log.h"

void TriggerCollisions::OnTriggerEnter() {
    engine::Log::Info("HIT SOMETHING");
}
