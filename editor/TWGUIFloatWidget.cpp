/*
 * Keeps a number and the text being edited for it side by side. OnDraw() lets the field change
 * only the text, and hands it to ParseTextValue() once the field is inactive and the text differs
 * from the last one handled. SetValue() goes the other way and overwrites whatever was typed.
 */
#include "editor/TWGUIFloatWidget.h"

#include "engine/gui/Gui.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr float kFieldWidth = 46;

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

TWGUIFloatWidget::TWGUIFloatWidget(std::string label, float value)
    : m_Name(std::move(label)) {
    SetValue(value);
    m_UniqueName = fmt::format("##TWGUIFloatWidget{}{}", m_Name, static_cast<const void*>(this));
}

bool TWGUIFloatWidget::TryParse(const std::string& text, float& value) {
    const std::string trimmed = Trimmed(text);
    float parsed = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [at, error] = std::from_chars(trimmed.data(), end, parsed);
    // The whole text must be used up: "2.5x" stops at the "x" and is refused. from_chars also
    // reads "inf" and "nan", hence the finite test, and takes no leading "+".
    if (trimmed.empty() || error != std::errc() || at != end || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

void TWGUIFloatWidget::SetValue(float value) {
    m_Value = value;
    m_TextString = fmt::format("{}", value);
    m_PreviousTextString = m_TextString;
}

void TWGUIFloatWidget::ParseTextValue(const std::string& text) {
    m_TextString = text;
    float value = 0;
    if (TryParse(text, value)) {
        m_Value = value;
    }
    // Refused text is remembered too, or OnDraw() would parse it again on each draw.
    m_PreviousTextString = text;
}

float TWGUIFloatWidget::OnDraw() {
    engine::Gui::Label(m_Name + ":");
    engine::Gui::SameLine();
    engine::Gui::TextField(m_UniqueName.c_str(), m_TextString, kFieldWidth);
    std::erase(m_TextString, '\n');
    if (!engine::Gui::LastActive() && m_TextString != m_PreviousTextString) {
        ParseTextValue(m_TextString);
    }
    return m_Value;
}
