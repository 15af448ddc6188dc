#pragma once
// Builds the revive prompt: its card with the "SAVE ME!" ribbon and heart, the gem and video
// offers (or their notes), the free first revive, the countdown bar with its skip, and the gem
// balance under the card. The gem button also opens the not-enough-gems popup, which closes
// itself at once when the gems suffice.
class NMenuManager;

class MenuResurrectionLayout {
public:
    static void Build(NMenuManager& manager);
};
