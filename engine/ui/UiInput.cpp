/*
 * Turns touches into button presses, clicks and scroll drags. Process keeps one Finger per finger
 * id in a shared state: Begin finds the topmost control and presses it, Move lets a button go or
 * starts a drag, and End releases, clicks or finishes the drag. Buttons and scroll areas are held
 * through Ref and checked for null at each use.
 */
#include "engine/ui/UiInput.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"

#include <unordered_map>

namespace engine {

namespace {

struct Finger {
    Vec2 start{0};
    // Fixed when the touch begins, so a drag that started on a control still counts as over it
    // after sliding off.
    bool overControl = false;
    bool seen = false;
    Ref<Button> button;
    Ref<ScrollArea> scroll;
    bool dragging = false;
};

struct RouterState {
    std::unordered_map<int, Finger> fingers;
    float threshold = UiInput::kDefaultDragThreshold;
};

RouterState& State() {
    static RouterState state;
    return state;
}

// The index in the camera list serves as the rank, so a control seen by a later camera lies above.
int CameraRank(const Camera* camera) {
    const auto& all = Camera::All();
    const auto it = std::find(all.begin(), all.end(), camera);
    return static_cast<int>(it - all.begin());
}

// Whether `a` lies above `b`.
bool Above(const Control& a, const Control& b) {
    const int ca = CameraRank(a.ViewingCamera());
    const int cb = CameraRank(b.ViewingCamera());
    if (ca != cb) {
        return ca > cb;
    }
    if (a.HitDepth() != b.HitDepth()) {
        return a.HitDepth() > b.HitDepth();
    }
    // With camera and depth equal, a control lies above one it is a child of.
    return a.transform().IsChildOf(b.transform());
}

ScrollArea* AreaOf(Control* control) {
    if (!control) {
        return nullptr;
    }
    if (auto* area = dynamic_cast<ScrollArea*>(control)) {
        return area;
    }
    const Transform* parent = control->transform().Parent();
    return parent ? parent->object().GetComponentInParent<ScrollArea>() : nullptr;
}

void LetGo(Finger& f) {
    if (Button* b = f.button.Get()) {
        b->Release();
    }
    f.button.Reset();
}

void Begin(const Touch& t) {
    Finger f;
    f.start = t.position;
    f.seen = true;
    Control* hit = UiInput::TopmostAt(t.position);
    f.overControl = hit != nullptr;
    auto* button = dynamic_cast<Button*>(hit);
    // A button already pressed is not taken by a second finger, so that finger lifting cannot end
    // the first one's press.
    if (button && button->Interactable() && !button->IsPressed()) {
        button->Press();
        f.button = button;
    }
    // Kept even when a button was pressed, so that the touch can still turn into a drag.
    f.scroll = AreaOf(hit);
    State().fingers[t.fingerId] = f;
}

void Move(Finger& f, const Touch& t) {
    const bool far = glm::distance(t.position, f.start) > UiInput::DragThreshold();
    if (f.button) {
        ScrollArea* under = AreaOf(UiInput::TopmostAt(t.position));
        // The press is given up for good: nothing presses the button again if the same finger
        // comes back.
        if (far || (under && under != f.scroll.Get())) {
            LetGo(f);
        }
    }
    ScrollArea* area = f.scroll.Get();
    if (!area) {
        return;
    }
    if (!f.dragging && far) {
        LetGo(f);
        // The drag begins at the first contact point, not the present one, so the area is told of
        // the whole movement, including the part below the threshold.
        area->BeginDrag(f.start);
        f.dragging = true;
    }
    if (f.dragging) {
        area->Drag(t.position);
    }
}

void End(int fingerId, const Touch* t, bool click) {
    auto& fingers = State().fingers;
    const auto it = fingers.find(fingerId);
    if (it == fingers.end()) {
        return;
    }
    // Copied and erased first, because handlers run by the calls below may re-enter, through
    // CancelAll for instance, and must not find this finger again.
    Finger f = it->second;
    fingers.erase(it);
    // Taken before LetGo, which resets the reference.
    Button* button = f.button.Get();
    LetGo(f);
    // A click needs the finger to lift where the button it still holds is topmost; a cancelled
    // touch only releases it.
    if (click && t && button && UiInput::TopmostAt(t->position) == button) {
        button->Click();
    }
    if (ScrollArea* area = f.scroll.Get(); area && f.dragging) {
        area->EndDrag();
    }
}

} // namespace

void UiInput::Process() {
    auto& fingers = State().fingers;
    for (auto& [id, f] : fingers) {
        f.seen = false;
    }
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        if (t.synthetic) {
            continue;
        }
        // Only the Moved and Stationary cases may use this iterator, since Begin and End change
        // the map and can invalidate it.
        const auto it = fingers.find(t.fingerId);
        switch (t.phase) {
        case TouchPhase::Began:
            // Ends a leftover touch with the same id, so its button is released before Begin
            // overwrites the record.
            End(t.fingerId, nullptr, false);
            Begin(t);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (it != fingers.end()) {
                it->second.seen = true;
                Move(it->second, t);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            End(t.fingerId, &t, t.phase == TouchPhase::Ended);
            break;
        }
    }
    // A finger that vanished without ending lets go.
    std::vector<int> gone;
    // The ids are gathered first because End erases from the map, which would break a loop over
    // it.
    for (const auto& [id, f] : fingers) {
        if (!f.seen) {
            gone.push_back(id);
        }
    }
    for (int id : gone) {
        End(id, nullptr, false);
    }
}

Control* UiInput::TopmostAt(Vec2 screen) {
    Control* best = nullptr;
    // On a tie the later one wins, as the renderer draws the later of equal depths on top.
    for (Control* c : Control::All()) {
        if (c->IsActiveAndEnabled() && c->HitTest(screen) && (!best || !Above(*best, *c))) {
            best = c;
        }
    }
    return best;
}

bool UiInput::IsOverControl(Vec2 screen) {
    return TopmostAt(screen) != nullptr;
}

bool UiInput::IsTouchOverControl(int fingerId) {
    const auto& fingers = State().fingers;
    if (const auto it = fingers.find(fingerId); it != fingers.end() && it->second.overControl) {
        return true;
    }
    // Otherwise the present position decides, which covers a touch that began elsewhere or that
    // Process has not recorded yet.
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        if (t.fingerId == fingerId) {
            return !t.synthetic && IsOverControl(t.position);
        }
    }
    return false;
}

bool UiInput::AnyTouchOverControl() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (IsTouchOverControl(Input::GetTouch(i).fingerId)) {
            return true;
        }
    }
    return false;
}

float UiInput::DragThreshold() {
    // Scales with the window: a fraction of 0.02 is 20 pixels in a window 1000 high.
    return State().threshold * static_cast<float>(Screen::Height());
}

void UiInput::SetDragThreshold(float fractionOfHeight) {
    State().threshold = fractionOfHeight;
}

// Releases held buttons and ends drags without clicking. Fingers still down stay ignored until
// they begin again, as Move needs a record.
void UiInput::CancelAll() {
    std::vector<int> ids;
    for (const auto& [id, f] : State().fingers) {
        ids.push_back(id);
    }
    for (int id : ids) {
        End(id, nullptr, false);
    }
}

} // namespace engine
