/*
 * Stops further receiving and adds one step to the UnlockDiva achievement.
 */
#include "progression/EricaBikeToken.h"

#include "progression/Achievements.h"

void EricaBikeToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockDiva, 1);
}
