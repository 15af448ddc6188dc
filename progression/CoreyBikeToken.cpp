/*
 * Closes the maxed-out token to further receipt and advances its achievement by one.
 */
#include "progression/CoreyBikeToken.h"

#include "progression/Achievements.h"

void CoreyBikeToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockGreySkull, 1);
}
