#pragma once
// A component that also derives from this hears clicks on its object's colliders, through
// Physics::DispatchMouseDown().
namespace engine {

class MouseDownHandler {
public:
    virtual ~MouseDownHandler() = default;
    virtual void OnMouseDown() = 0;
};

} // namespace engine
