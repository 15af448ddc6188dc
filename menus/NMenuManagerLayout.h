#pragma once
// Builds the screen manager with what it switches: the dim behind dialogs and the paint splat
// (drawn under every screen), the white revive flash, the advert and generic blockers and the
// banner's caption (over every screen), and the message box. The screens' own layouts set the
// manager's screen fields.
class NMenuManager;

class NMenuManagerLayout {
public:
    static NMenuManager& Build();

private:
    static void BuildUnderlays(NMenuManager& manager);
    static void BuildOverlays(NMenuManager& manager);
};
