#pragma once
// The what's-new popup's scene objects: a card with the news, the version and a big button.
class MenuMonthlyPopup;

class MenuMonthlyPopupLayout {
public:
    static MenuMonthlyPopup& Build();
};
