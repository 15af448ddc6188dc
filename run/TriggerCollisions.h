#pragma once
// A trigger volume that only reports what enters it; no code refers to it.
#include "engine/scene/Component.h"

class TriggerCollisions : public engine::Copyable<TriggerCollisions> {
public:
    void OnTriggerEnter();
};
