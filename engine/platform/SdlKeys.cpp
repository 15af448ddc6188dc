/*
 * Translates SDL key codes in two ways: letters, digits and function keys by their distance from
 * the start of their range, and the rest through a table. KeyFromSdl tries the ranges first and
 * falls back on the table.
 */
#include "engine/platform/SdlKeys.h"

#include <SDL_keycode.h>
#include <unordered_map>

namespace engine {

namespace {

// Works only while Key lists its letters, digits and function keys in the same unbroken order as
// SDL: SDLK_c is 2 past SDLK_a, so it becomes the key 2 past Key::A.
Key Offset(Key first, int32_t keycode, int32_t firstCode) {
    return static_cast<Key>(static_cast<int>(first) + (keycode - firstCode));
}

// Built on the first call and kept for later ones. Several codes may share a key, as Return and
// the keypad's Enter do.
const std::unordered_map<int32_t, Key>& NamedKeys() {
    static const std::unordered_map<int32_t, Key> keys{
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_SPACE, Key::Space},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LCTRL, Key::LeftCtrl},
        {SDLK_RCTRL, Key::RightCtrl},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_LGUI, Key::LeftSuper},
        {SDLK_RGUI, Key::RightSuper},
        {SDLK_COMMA, Key::Comma},
        {SDLK_PERIOD, Key::Period},
        {SDLK_MINUS, Key::Minus},
        {SDLK_EQUALS, Key::Equals},
        {SDLK_LEFTBRACKET, Key::LeftBracket},
        {SDLK_RIGHTBRACKET, Key::RightBracket},
        {SDLK_SLASH, Key::Slash},
        {SDLK_BACKSLASH, Key::Backslash},
        {SDLK_SEMICOLON, Key::Semicolon},
        {SDLK_QUOTE, Key::Quote},
        {SDLK_BACKQUOTE, Key::Backquote},
    };
    return keys;
}

} // namespace

Key KeyFromSdl(int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        return Offset(Key::A, keycode, SDLK_a);
    }
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        return Offset(Key::Num0, keycode, SDLK_0);
    }
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
        return Offset(Key::F1, keycode, SDLK_F1);
    }
    const auto it = NamedKeys().find(keycode);
    return it == NamedKeys().end() ? Key::None : it->second;
}

} // namespace engine
