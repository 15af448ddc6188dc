#pragma once
// The settings screen's scene objects: a card that slides in from the right with its title, the
// sound and music switches, the link buttons, the consent row, the game-service rows (built and
// wired, kept out of sight: this build signs in to nothing) and the version.
class MenuOptions;

class MenuOptionsLayout {
public:
    static MenuOptions& Build();
};
