#include "progression/SantaToken.h"

// The seasonal token unlocks its character through the end of the run, not an achievement.
void SantaToken::MaxedOut() {
    SetCanReceive(false);
}
