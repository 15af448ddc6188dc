#pragma once
// Builds the not-enough-gems popup: its dim, a card with the "NEED GEMS" ribbon, the close
// button, the missing count and three gem packs whose buttons buy them.
class NMenuManager;

class MenuNotEnoughGemsLayout {
public:
    static void Build(NMenuManager& manager);
};
