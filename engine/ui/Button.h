#pragma once
// A clickable control. While held it shrinks to `pressedScale` and darkens, then springs back;
// a touch that ends on it clicks it. Tools press it by `controlName`.
//
//     Button& play = object.AddComponent<Button>();
//     play.controlName = "Play";
//     play.onClick.Subscribe([] { Scenes::Load("run"); });
#include "engine/ui/Control.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Button : public Copyable<Button, Control> {
public:
    std::string controlName;
    // Played through the click sound hook on every click; none when empty.
    std::string clickSound;
    float pressedScale = 0.92f;
    float pressedShade = 0.8f;
    float disabledShade = 0.55f;
    UiEvent<> onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }
    // Clicks as a tap would, when it can be clicked.
    void Click();

    // What plays click sounds, given the button's sound; set by whoever owns the audio.
    static void SetClickSoundHook(std::function<void(std::string_view sound)> hook);

    // The input router's side.
    void Press();
    void Release();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StepSpring(float dt);
    void ApplyShade();

    bool interactable_ = true;
    bool pressed_ = false;
    bool springing_ = false;
    float factor_ = 1.0f;
    float velocity_ = 0;
    Vec3 baseScale_{1};
};

} // namespace engine
