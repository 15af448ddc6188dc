/*
 * Stops further receiving and adds one step to the UnlockErica achievement.
 */
#include "progression/EricaToken.h"

#include "progression/Achievements.h"

void EricaToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockErica, 1);
}
