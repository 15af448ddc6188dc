#pragma once
// The unlock card's scene objects: the starburst, the model's stage and pedestal, the title and a
// tap anywhere to go on.
class MenuCardCharacterUnlock;

class MenuCardCharacterUnlockLayout {
public:
    static MenuCardCharacterUnlock& Build();
};
