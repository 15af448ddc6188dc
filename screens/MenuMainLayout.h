#pragma once
// The first-run menu's scene objects: the logo, the settings button, the two halves of the screen
// that pick a rider, and the loading bar. The menu hands over to the hub inside its own Show, so
// none of it is ever on screen.
class MenuMain;

class MenuMainLayout {
public:
    static MenuMain& Build();
};
