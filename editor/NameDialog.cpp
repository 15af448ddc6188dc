/*
 * Runs the name field and the button shared by the naming dialogs. Typed text goes through
 * SetNewName, which keeps the clash flag in step with the name by asking the derived IsInUse.
 */
#include "editor/NameDialog.h"

#include "editor/TWSettings.h"
#include "engine/scene/Screen.h"

namespace {

constexpr float kNameFieldWidth = 360;
constexpr float kGap = 20;

engine::GuiRect DialogRect() {
    // Whole pixels: the screen's middle is an integer halving.
    const int halfWidth = engine::Screen::WindowWidth() / 2;
    const int halfHeight = engine::Screen::WindowHeight() / 2;
    const auto w = static_cast<float>(halfWidth);
    const auto h = static_cast<float>(halfHeight);
    return {w - TWSettings::DialogWidth / 2, h - TWSettings::DialogHeight / 2,
            TWSettings::DialogWidth, TWSettings::DialogHeight};
}

} // namespace

NameDialog::NameDialog(std::string title, std::string button)
    : BaseWindow(std::move(title), DialogRect())
    , m_Button(std::move(button)) {}

void NameDialog::SetNewName(std::string name) {
    m_NewName = std::move(name);
    // IsInUse is pure virtual here, so SetNewName must not be called from this class's
    // constructor.
    m_IsConflicting = IsInUse(m_NewName);
}

void NameDialog::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    std::string text = m_NewName;
    if (engine::Gui::TextField("##Name", text, kNameFieldWidth)) {
        SetNewName(text);
    }
    engine::Gui::Space(kGap);
    if (m_IsConflicting) {
        engine::Gui::Label("Name already in use.");
    }
    if (engine::Gui::Button(m_Button)) {
        // The names in use may have changed since the last keystroke, so the check is made again
        // at the press. An empty name does nothing and shows no message.
        SetNewName(m_NewName);
        if (!m_IsConflicting && !m_NewName.empty()) {
            Act();
            _Close();
        }
    }
}
