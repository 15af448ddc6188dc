#pragma once
// The death screen's scene objects: the wallets, the best score, the tally card with the run's
// rider on a stage, the three mission rows, the reward videos and the buttons home, to the riders,
// the missions and the shop; the house-advert panel; and the social panels, kept out of sight.
class MenuDeath;

class MenuDeathLayout {
public:
    static MenuDeath& Build();
};
