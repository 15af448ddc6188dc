#pragma once
// The missions-complete screen's scene objects: the wallets, the card with the rank display (two
// badges with their numbers, the bar, the multiplier stars, the rank's coins) and the three
// mission rows, and Continue.
class MenuMissionsComplete;

class MenuMissionsCompleteLayout {
public:
    static MenuMissionsComplete& Build();
};
