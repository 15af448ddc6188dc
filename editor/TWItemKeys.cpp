/*
 * Turns the keyboard state into moves of a position, one key per step index. Move() feeds each
 * step's result into the next, so W and D held together move it diagonally through two calls of
 * its setter. Held keys scale with the frame time, while the brackets act once per press.
 */
#include "editor/TWItemKeys.h"

#include "editor/TWSettings.h"
#include "editor/TWUtility.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Key;

bool TWItemKeys::DuplicatePressed() {
    return Input::GetKeyDown(Key::D) && TWUtility::CommandControlHeld();
}

engine::Vec3 TWItemKeys::Step(int index, engine::Vec3 p, float dt, bool& changed) {
    changed = true;
    switch (index) {
    case 0:
        changed = Input::GetKey(Key::W);
        p.z += changed ? TWSettings::ObjectMoveSpeedZ * dt : 0;
        break;
    case 1:
        changed = Input::GetKey(Key::S);
        p.z -= changed ? TWSettings::ObjectMoveSpeedZ * dt : 0;
        break;
    case 2:
        changed = Input::GetKey(Key::A);
        p.x -= changed ? TWSettings::ObjectMoveSpeedX * dt : 0;
        break;
    case 3:
        // With Ctrl or Cmd held, D means duplicate and must not also move the item.
        changed = Input::GetKey(Key::D) && !TWUtility::CommandControlHeld();
        p.x += changed ? TWSettings::ObjectMoveSpeedX * dt : 0;
        break;
    case 4:
        changed = Input::GetKey(Key::R);
        p.y += changed ? TWSettings::ObjectMoveSpeedY * dt : 0;
        break;
    case 5:
        changed = Input::GetKey(Key::F);
        p.y -= changed ? TWSettings::ObjectMoveSpeedY * dt : 0;
        break;
    case 6:
        changed = Input::GetKeyDown(Key::LeftBracket);
        // Snaps to the next lane on the left: x = 0.5 goes to 0, and 0 goes to -LaneWidth. From
        // there x stays put, though the press still counts as a change.
        p.x = changed ? (p.x <= 0 ? -TWSettings::LaneWidth : 0) : p.x;
        break;
    default:
        changed = Input::GetKeyDown(Key::RightBracket);
        p.x = changed ? (p.x >= 0 ? TWSettings::LaneWidth : 0) : p.x;
        break;
    }
    return p;
}
