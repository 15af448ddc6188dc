/*
 * Joins three number fields into one position. Values flow in through SetPosition(), which
 * rewrites the fields' texts without calling OnPositionChanged, and out through OnDraw(), which
 * compares each field's committed value with the stored component and reports a difference.
 */
#include "editor/TWGUIVector3Widget.h"

#include "editor/TWRecordValues.h"
#include "engine/gui/Gui.h"

#include <array>

TWGUIVector3Widget::TWGUIVector3Widget()
    : m_XWidget("X", 0)
    , m_YWidget("Y", 0)
    , m_ZWidget("Z", 0) {}

void TWGUIVector3Widget::SetPosition(const engine::Vec3& position) {
    // Rewriting the texts would discard what is being typed, so a practically equal position must
    // stop here.
    if (TWRecordValues::SameVector(position, m_Position)) {
        return;
    }
    m_Position = position;
    UpdateStrings();
}

void TWGUIVector3Widget::UpdateStrings() {
    m_XWidget.SetValue(m_Position.x);
    m_YWidget.SetValue(m_Position.y);
    m_ZWidget.SetValue(m_Position.z);
}

void TWGUIVector3Widget::OnDraw() {
    const std::array<TWGUIFloatWidget*, 3> fields{&m_XWidget, &m_YWidget, &m_ZWidget};
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        if (i > 0) {
            engine::Gui::SameLine();
        }
        const float value = fields[static_cast<size_t>(i)]->OnDraw();
        if (value != m_Position[i]) {
            m_Position[i] = value;
            if (OnPositionChanged) {
                OnPositionChanged(m_Position);
            }
        }
    }
}
