#pragma once
// An on/off switch worked by the Button on its object. Toggles sharing a nonzero `group` are
// exclusive: turning one on turns the others off, and a click does not turn the one that is on
// off unless `allowSwitchOff` is set.
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button;

class Toggle : public Copyable<Toggle> {
public:
    int group = 0;
    bool allowSwitchOff = false;
    // Shown while on and while off; either may be left empty.
    Ref<SceneObject> onGraphic;
    Ref<SceneObject> offGraphic;
    UiEvent<bool> onChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on, bool notify = true);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(onGraphic);
        map.Remap(offGraphic);
    }

protected:
    void Awake() override;
    void Start() override { ShowState(); }
    void OnDestroy() override;

private:
    void Clicked();
    void ShowState();
    void SwitchOffOthers(bool notify);

    bool on_ = false;
    Ref<Button> button_;
    int subscription_ = 0;
};

} // namespace engine
