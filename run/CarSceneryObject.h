#pragma once
// One car crossing a cell; the crossing cars are complete but nothing starts them.
#include "core/PoolingManager.h"

class CarSceneryObject {
public:
    PoolingManager::Handle Mesh;
    float Speed = 1;
    float Rotation = 0;
    float Timer = 0; // 0 to 1 along the crossing
};
