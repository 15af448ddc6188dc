#pragma once
// A power-up standing in a track cell: its pooled model and its kind. The cell owns it and lets
// it go when the cell empties.
#include "core/QLManagedGameObject.h"
#include "run/PowerUpType.h"

#include <memory>

class PowerUpObject {
public:
    PowerUpObject(std::shared_ptr<QLManagedGameObject> mesh, PowerUpType type)
        : mesh(std::move(mesh))
        , type(type) {}

    // Returns the model to the pool once; later calls do nothing.
    void Release();

    std::shared_ptr<QLManagedGameObject> mesh;
    PowerUpType type;
};
