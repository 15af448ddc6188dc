#pragma once
// The hub's scene objects: wallets, settings and the logo at the top, the reward videos and the
// news button on the right, the event badge on the left, play and the tiles to the shop, the
// riders and the missions at the bottom, and the loading backdrop of the first showing.
class MenuMain2;

class MenuMain2Layout {
public:
    static MenuMain2& Build();
};
