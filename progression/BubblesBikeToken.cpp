/*
 * Closes the maxed-out token to further receipt and advances its achievement by one.
 */
#include "progression/BubblesBikeToken.h"

#include "progression/Achievements.h"

void BubblesBikeToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockChimpizza, 1);
}
