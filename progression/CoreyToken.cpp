/*
 * Closes the maxed-out token to further receipt and advances its achievement by one.
 */
#include "progression/CoreyToken.h"

#include "progression/Achievements.h"

void CoreyToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockCorey, 1);
}
