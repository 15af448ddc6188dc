#pragma once
// Setters for the objects a menu keeps by reference: each does nothing once its object has gone,
// as happens when a scene is torn down under a running screen.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"

#include <string>

namespace ref_setters {

inline void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(active);
    }
}

inline void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.Get()) {
        b->object().SetActive(active);
    }
}

inline void SetText(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
    if (engine::TextMesh* t = text.Get()) {
        t->SetText(value);
    }
}

} // namespace ref_setters
