/*
 * Closes the maxed-out token to further receipt and advances its achievement by one.
 */
#include "progression/BubblesToken.h"

#include "progression/Achievements.h"

void BubblesToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockBubbles, 1);
}
