#pragma once
// The mystery card screen's scene objects (three cards with their faces, the starburst and the
// captions) and the free-card offer popup's.
class MenuMysteryCard;
class MenuMysteryCardPopup;

class MenuMysteryCardLayout {
public:
    static MenuMysteryCard& Build();
    static MenuMysteryCardPopup& BuildPopup();
};
