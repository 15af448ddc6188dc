#pragma once
// The missions hub's scene objects: wallets, the panel with the rank and the three rows, and the
// tab bar.
class MenuMissions;

class MenuMissionsLayout {
public:
    static MenuMissions& Build();
};
