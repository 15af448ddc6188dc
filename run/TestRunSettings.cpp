/*
 * Polls both Shift keys at each call, so either one counts.
 */
#include "run/TestRunSettings.h"

#include "engine/input/Input.h"

bool TestRunSettings::ShiftHeld() {
    return engine::Input::GetKey(engine::Key::LeftShift) ||
           engine::Input::GetKey(engine::Key::RightShift);
}
