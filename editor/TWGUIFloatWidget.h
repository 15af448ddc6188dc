#pragma once
// A labelled one-line number field of the inspectors: the text is taken when the field loses
// the keyboard or on Enter, never while typing; a text that is no number stays in the field and
// the value stays as it was.
#include <string>

class TWGUIFloatWidget {
public:
    TWGUIFloatWidget(std::string label, float value);

    // Draws the field; the committed value.
    float OnDraw();
    void ParseTextValue(const std::string& text);
    void SetValue(float value);
    float GetValue() const { return m_Value; }
    const std::string& Text() const { return m_TextString; }

    // "2.5" reads as 2.5 with "." as the decimal point; false for anything else.
    static bool TryParse(const std::string& text, float& value);

private:
    std::string m_TextString;
    std::string m_PreviousTextString;
    std::string m_UniqueName;
    std::string m_Name;
    float m_Value = 0;
};
