#pragma once
// A scene object whose kind shares one inspector place: every object of Kind draws its inspector
// at m_InspectorWindowRect, which UpdateInspectorRect() sets for the screen's size as an object
// gains focus and whenever the screen changes size.
#include "editor/TWBaseInstance.h"

template <class Kind> class TWInspectedInstance : public TWBaseInstance {
public:
    void _OnScreenSizeChanged() override { UpdateInspectorRect(); }
    static void UpdateInspectorRect() { m_InspectorWindowRect = InspectorRectOnScreen(); }

protected:
    // Zero until the first UpdateInspectorRect().
    static inline engine::GuiRect m_InspectorWindowRect{};
};
