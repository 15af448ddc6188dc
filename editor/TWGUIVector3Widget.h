#pragma once
// A position edited as three number fields, X, Y and Z; OnPositionChanged hears each component
// the user commits, with the whole position.
#include "editor/TWGUIFloatWidget.h"
#include "engine/math/Math.h"

#include <functional>

class TWGUIVector3Widget {
public:
    TWGUIVector3Widget();

    const engine::Vec3& Position() const { return m_Position; }
    // A position within the vector tolerance of the current one changes nothing.
    void SetPosition(const engine::Vec3& position);
    void UpdateStrings();
    void OnDraw();

    std::function<void(const engine::Vec3&)> OnPositionChanged;

private:
    TWGUIFloatWidget m_XWidget;
    TWGUIFloatWidget m_YWidget;
    TWGUIFloatWidget m_ZWidget;
    engine::Vec3 m_Position{0};
};
