#pragma once
// What the editor changes about the display while it is open, and gives back to the game for a
// test run: the scene's light (a long, clear view with a straight road) and, on the desktop, the
// window's landscape shape. The game's own look and window come back when a test run starts,
// the editor's when the editor opens again.
//
//     TWEditorDisplay::Open();     // the editor scene is built
//     TWEditorDisplay::Leave();    // a test run opens the game
#include "engine/platform/Window.h"

class TWEditorDisplay {
public:
    // Keeps the game's light and shows the editor's; on the desktop, gives the window back the
    // shape that the editor had when it was left.
    static void Open();
    // Gives the game its light again and, on the desktop, its own window.
    static void Leave();

    // The game's own window, which a test run from the desktop editor takes; none leaves the
    // window as it is.
    static inline engine::WindowShape GameWindow{};
};
