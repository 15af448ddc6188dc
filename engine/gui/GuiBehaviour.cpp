/*
 * Keeps OnGUI() registered with Gui while enabled, under the behaviour's own address.
 */
#include "engine/gui/GuiBehaviour.h"

#include "engine/gui/Gui.h"

namespace engine {

void GuiBehaviour::OnEnable() {
    Gui::AddPass(this, [this] { OnGUI(); });
}

void GuiBehaviour::OnDisable() {
    Gui::RemovePass(this);
}

} // namespace engine
