/*
 * Reports the named buttons and the texts on show, and clicks buttons by name, working from the
 * lists that Control and Widget keep. Controls and Press share IsPressable, which asks UiInput for
 * the topmost control, so a press by name respects the same covering as a touch.
 */
#include "engine/ui/UiControls.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSpace.h"

namespace engine {

namespace {

constexpr float kInvisible = 0.01f;

Rect Window() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: in a
    // window 540 wide, one starting at x = 540 is outside.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Visible(Widget& w) {
    // Alpha and fade multiply, so 0.1 and 0.05 give 0.005, which counts as invisible. The camera
    // test is what lets Texts and ShowsText dereference ViewingCamera.
    return w.Alpha() * w.Fade() > kInvisible && w.ViewingCamera() != nullptr;
}

bool Drawn(const Button& b) {
    Widget* w = b.object().GetComponent<Widget>();
    return !w || Visible(*w);
}

} // namespace

bool UiControls::IsPressable(const Button& button) {
    if (!button.IsActiveAndEnabled() || !button.Interactable() || !Drawn(button)) {
        return false;
    }
    const auto rect = button.ScreenRect();
    if (!rect || !Overlaps(*rect, Window())) {
        return false;
    }
    // Only the centre is probed: a button covered there is not pressable even if its edges are
    // free.
    return UiInput::TopmostAt(rect->Center()) == &button;
}

std::vector<ControlView> UiControls::Controls() {
    std::vector<ControlView> out;
    for (Control* c : Control::All()) {
        auto* b = dynamic_cast<Button*>(c);
        if (!b || b->controlName.empty() || !b->IsActiveAndEnabled() || !Drawn(*b)) {
            continue;
        }
        // A button outside the window is still listed, as not pressable, whereas Texts leaves such
        // texts out.
        if (const auto rect = b->ScreenRect()) {
            out.push_back({b->controlName, *rect, IsPressable(*b)});
        }
    }
    return out;
}

std::vector<TextView> UiControls::Texts() {
    std::vector<TextView> out;
    for (Widget* w : Widget::All()) {
        auto* text = dynamic_cast<TextMesh*>(w);
        if (!text || text->Text().empty() || !Visible(*text)) {
            continue;
        }
        const Rect rect =
            UiSpace::ScreenRect(*text->ViewingCamera(), text->transform(), text->LocalRect());
        if (Overlaps(rect, Window())) {
            out.push_back({text->Text(), rect});
        }
    }
    return out;
}

bool UiControls::ShowsText(std::string_view wanted) {
    for (Widget* w : Widget::All()) {
        auto* text = dynamic_cast<TextMesh*>(w);
        if (text && text->Text() == wanted && Visible(*text) &&
            Overlaps(
                UiSpace::ScreenRect(*text->ViewingCamera(), text->transform(), text->LocalRect()),
                Window())) {
            return true;
        }
    }
    return false;
}

Button* UiControls::Find(std::string_view name) {
    for (Control* c : Control::All()) {
        auto* b = dynamic_cast<Button*>(c);
        if (b && b->controlName == name && b->IsActiveAndEnabled()) {
            return b;
        }
    }
    return nullptr;
}

bool UiControls::Press(std::string_view name) {
    // Passes over namesakes that cannot be pressed, where Find would stop at the first active one.
    // It returns straight after Click, whose handlers may change the list being walked.
    for (Control* c : Control::All()) {
        auto* b = dynamic_cast<Button*>(c);
        if (b && b->controlName == name && IsPressable(*b)) {
            b->Click();
            return true;
        }
    }
    return false;
}

} // namespace engine
