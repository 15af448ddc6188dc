/*
 * Gives a key press to the first caller in a frame by storing the frame's number, so nothing has
 * to be reset when the next frame begins.
 */
#include "menus/BackKey.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

bool BackKey::Take(Keys keys) {
    if (TakenThisFrame()) {
        return false;
    }
    const bool escape = engine::Input::GetKeyDown(engine::Key::Escape);
    const bool p = keys == Keys::EscapeOrP && engine::Input::GetKeyDown(engine::Key::P);
    if (!escape && !p) {
        return false;
    }
    takenFrame_ = engine::Time::FrameCount();
    return true;
}

bool BackKey::TakenThisFrame() {
    return takenFrame_ == engine::Time::FrameCount();
}
