#pragma once
// A drop-down list of the inspectors; each keeps its own open state and chosen entry.
#include "engine/gui/Gui.h"

#include <string>
#include <vector>

class GUIPopup {
public:
    // Draws the list; the chosen entry.
    int List(const std::vector<std::string>& items, float width = 0) {
        engine::Gui::Popup(id_.c_str(), items, selectedItemIndex, width);
        return selectedItemIndex;
    }
    int GetSelectedItemIndex() const { return selectedItemIndex; }
    void SetSelectedItemIndex(int index) { selectedItemIndex = index; }

    int selectedItemIndex = 0;

private:
    std::string id_ = "##popup" + std::to_string(reinterpret_cast<uintptr_t>(this));
};
