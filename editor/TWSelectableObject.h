#pragma once
// On every collider of an editor mesh: a mouse press on it selects the editor object that owns
// the mesh, at once (Ctrl or Cmd held adds to or takes from the selection).
#include "engine/physics/MouseDownHandler.h"
#include "engine/scene/Component.h"

class TWBaseInstance;

class TWSelectableObject : public engine::Component, public engine::MouseDownHandler {
public:
    TWBaseInstance* TWObject = nullptr;

    void OnMouseDown() override;
};
