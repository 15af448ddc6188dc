#pragma once
// The rider selection's scene objects: the header with the wallets and the two tabs, the turning
// model on its pedestal with the entry's name, the outfit row, the price or equip panel with the
// button to the event screen, and the two scrolling bars of portraits.
class MenuCharacterSelect;

class MenuCharacterSelectLayout {
public:
    static MenuCharacterSelect& Build();
};
