/*
 * Passes a mouse press on to TWMain as a selection of the owning editor object; without an owner
 * it logs an error, and without a TWMain it selects nothing.
 */
#include "editor/TWSelectableObject.h"

#include "core/QLDebug.h"
#include "editor/TWBaseInstance.h"
#include "editor/TWMain.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

void TWSelectableObject::OnMouseDown() {
    if (!TWObject) {
        engine::Log::Error("This selectable object has gone seriously wrong! ({})",
                           object().Name());
        return;
    }
    QLDebug::Log("Selected " + TWObject->_GetHeirarchyName());
    if (TWMain* main = TWMain::Instance()) {
        main->SetSelectedHeirarchyObject(TWObject);
    }
}
