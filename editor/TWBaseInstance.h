#pragma once
// Base of the track editor's scene objects (segment, tile, obstacle, power-up, coin row, coin
// arc): a record's meshes, hierarchy row, inspector and per-frame editing. The controller
// (TWMain) keeps the selection; an object that goes leaves it.
#include "engine/gui/Gui.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}

class TWCoinSetData;
class TWCoinCurveData;

class TWBaseInstance {
public:
    TWBaseInstance() = default;
    TWBaseInstance(const TWBaseInstance&) = delete;
    TWBaseInstance& operator=(const TWBaseInstance&) = delete;
    virtual ~TWBaseInstance();

    bool _Expanded = false;
    bool _Selected = false;
    int32_t _PolyCount = 0;
    // Where this object's inspector is scrolled to, kept while another is inspected.
    engine::Vec2 _InspectorScrollVector{0};

    virtual void _DrawGUIInHierarchy(int /*level*/) {}
    virtual void _DrawExpandedGUI(int /*level*/) {}
    // True when the pointer is over the inspector.
    virtual bool _DrawInspectorWindow() { return false; }
    virtual void _OnScreenSizeChanged() {}
    // A header left of the hierarchy with the title and a "_" button that unselects.
    void _DrawInspectorHeader(const std::string& inspectorName);
    virtual std::string _GetHeirarchyName() const { return "Heirarchy Object"; }
    virtual void _UpdateGUIWidgets() {}
    // Queues this object's selection for the controller's next frame.
    virtual void _OnClickedInHeirarchy();
    virtual void _OnGainedFocusInHeirarchy() { _OnScreenSizeChanged(); }
    virtual void _OnLostFocusInHeirarchy() {}
    virtual void _AddToScene(engine::Transform* /*parent*/, const engine::Vec3& /*position*/) {}
    virtual void _SetPosition(const engine::Vec3& /*position*/) {}
    virtual void _RemoveFromScene() {}
    virtual void _RefreshPositions() {}
    virtual engine::Vec3 _GetWorldPosition() const { return engine::Vec3(0); }
    virtual void _OnPostRender() {}
    virtual engine::Transform* GetCurrentTransform() { return nullptr; }
    virtual void RemoveChild(TWBaseInstance* /*child*/) {}
    virtual int32_t _GetPolyCountIncludingChildren() const { return _PolyCount; }
    virtual void Duplicate(const TWCoinSetData& /*row*/) {}
    virtual void Duplicate(const TWCoinCurveData& /*arc*/) {}
    virtual void _Refresh() {}
    virtual void _Update(float /*dt*/) {}
    virtual void _SetDirty() {}

    bool _IsSelectedInHierarchy() const;

protected:
    // One hierarchy row: indent, an expand button when asked, the name; a press on the name
    // selects.
    void DrawHierarchyRow(int level, bool expandable);
    // An inspector's first row: the name, the triangle count and "Rename", which opens the
    // rename dialog for this name on the controller's next frame.
    static void DrawNameRow(const std::string& name, int32_t polys, bool isTile);
    // Where inspectors stand on the screen as it is now: left of the hierarchy column, above the
    // bottom, below the header.
    static engine::GuiRect InspectorRectOnScreen();
    // The inspector's area at rect with a scroll view at _InspectorScrollVector; true when the
    // pointer is inside. EndInspectorArea() closes both.
    bool DrawInspectorArea(const char* id, const engine::GuiRect& rect);
    static void EndInspectorArea();
};
