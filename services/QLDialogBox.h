#pragma once
// The platform's dialog binding. A confirm box is the game's own message box; the platform's
// yes/no box is not built here.
#include "engine/scene/Component.h"

#include <functional>
#include <string>

class QLDialogBox : public engine::Component {
public:
    static void showConfirmBox(const std::string& title, const std::string& message);
    void CreateYesNoBox(const std::string& /*title*/, const std::string& /*message*/,
                        const std::function<void(bool)>& /*callback*/) {}
    // The platform's answer: calls the stored function with (text == "true") and destroys this
    // object.
    void YesNoCallback(const std::string& text);

    std::function<void(bool)> m_YesNoFunction;
};
