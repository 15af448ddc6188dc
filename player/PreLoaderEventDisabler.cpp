#include "player/PreLoaderEventDisabler.h"

#include "engine/ui/UiInput.h"

void PreLoaderEventDisabler::SetInputEnabled(bool enabled) {
    if (InputManager* input = inputManager.Get()) {
        input->SetEnabled(enabled);
    }
    if (!enabled) {
        // Presses under way on the screens end without a click.
        engine::UiInput::CancelAll();
    }
}
