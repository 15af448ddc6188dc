#pragma once
// What the window tells the application, as the event pump meets it.
namespace engine {

class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void OnFocus(bool focused) = 0;
    // False when minimised or hidden, true when restored.
    virtual void OnShown(bool shown) = 0;
    virtual void OnCloseRequested() = 0;
    virtual void OnResized() = 0;
};

} // namespace engine
