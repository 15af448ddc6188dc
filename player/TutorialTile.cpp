/*
 * Advances onboarding strictly in order, ignoring any step but the stored one, and shapes the
 * tile's slow-down.
 */
#include "player/TutorialTile.h"

#include "core/PlayerData.h"
#include "services/QLFirebaseManager.h"

bool TutorialTile::LogStep(int32_t stored, int32_t step, const char* value) {
    if (stored != step) {
        return false;
    }
    QLFirebaseManager::Analytics().LogEvent("onboarding", "value", value);
    PlayerData::SetOnboardingCompleted(step + 1);
    return true;
}

// With from 0.2, to 0.6 and rate 2, t = 0.4 gives 0.4.
float TutorialTile::SlowDown(float current, float t, float from, float to, float rate) {
    if (t > to) {
        return 0;
    }
    if (t > from) {
        return (to - t) * rate;
    }
    return current;
}
