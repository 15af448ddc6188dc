/*
 * Passes confirm boxes to the game's message box and delivers a yes/no answer once.
 */
#include "services/QLDialogBox.h"

#include "engine/scene/World.h"
#include "menus/QLMsgBox.h"

void QLDialogBox::showConfirmBox(const std::string& title, const std::string& message) {
    QLMsgBox::Show(title, message);
}

void QLDialogBox::YesNoCallback(const std::string& text) {
    if (m_YesNoFunction) {
        // The match is exact: "True" counts as no.
        m_YesNoFunction(text == "true");
    }
    engine::Destroy(object());
}
