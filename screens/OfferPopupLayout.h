#pragma once
// The two offers' scene objects: a card with the pack's reward icons and counts, its price on the
// buy button, and for the seasonal pack the token count and the days left.
class MenuDaredevilPopup;
class MenuSantaPopup;

class OfferPopupLayout {
public:
    static MenuDaredevilPopup& BuildDaredevil();
    static MenuSantaPopup& BuildSanta();
};
