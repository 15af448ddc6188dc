#pragma once
// The shop's scene objects: the header with the wallets, a scrolling list of the consumables and
// the power-up upgrades, and the free-card video at the foot. The real-money list, its tabs and
// the restore button are built and wired, and kept out of sight.
class MenuShop;

class MenuShopLayout {
public:
    static MenuShop& Build();
};
