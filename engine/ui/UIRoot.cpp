/*
 * Creates an orthographic camera for the screens and keeps it lined up with the root. Awake makes
 * the camera and calls Apply at once; LateUpdate then repeats Apply to renew the root's scale and
 * the camera's mask and place. The size queries work from that camera and fall back to fixed
 * values when it is gone.
 */
#include "engine/ui/UIRoot.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

namespace {
constexpr float kCameraDistance = 50.0f;
constexpr float kNearClip = 0.1f;
constexpr float kFarClip = 100.0f;
} // namespace

void UIRoot::Awake() {
    if (!camera_) {
        MakeCamera();
    }
    Apply();
}

void UIRoot::MakeCamera() {
    SceneObject& holder = World::Get().Create("UICamera", &transform());
    holder.SetLayer(layer);
    // The camera list is ordered by depth when a camera is enabled, so set it up switched off.
    holder.SetActive(false);
    Camera& camera = holder.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.clearFlags = ClearFlags::DepthOnly;
    camera.nearClip = kNearClip;
    camera.farClip = kFarClip;
    camera.depth = cameraDepth_;
    camera.cullingMask = layerMask;
    holder.SetActive(true);
    camera_ = camera;
}

void UIRoot::SetCameraDepth(float depth) {
    cameraDepth_ = depth;
    if (!camera_) {
        return;
    }
    // The list is ordered when a camera is enabled, so a new depth counts only after switching off
    // and on. A camera that was off stays off.
    const bool enabled = camera_->Enabled();
    camera_->SetEnabled(false);
    camera_->depth = depth;
    camera_->SetEnabled(enabled);
}

void UIRoot::Apply() {
    SpriteAtlas::FitToScreen();
    const float scale = scaling == Scaling::VirtualPixels ? UnitsPerVirtualPixel() : 1.0f;
    if (transform().LocalScale() != Vec3(scale)) {
        transform().SetLocalScale(Vec3(scale));
    }
    if (!camera_) {
        return;
    }
    camera_->cullingMask = layerMask;
    Transform& t = camera_->transform();
    // Standing 50 units back puts the root about midway between the clip planes at 0.1 and 100,
    // with room for content in front and behind.
    const Vec3 at = transform().Position() - axis::kForward * kCameraDistance;
    if (t.Position() != at) {
        t.SetPosition(at);
    }
    if (t.Rotation() != Identity()) {
        t.SetRotation(Identity());
    }
}

float UIRoot::PixelsPerUnit() const {
    if (!camera_) {
        return 1.0f;
    }
    return camera_->PixelRect().height / (2.0f * camera_->orthographicSize);
}

float UIRoot::UnitsPerVirtualPixel() const {
    const float size = camera_ ? camera_->orthographicSize : 1.0f;
    // With orthographicSize 1 and a manualHeight of 1133, a virtual pixel is 2 / 1133, about
    // 0.00177 units.
    return manualHeight > 0 ? 2.0f * size / manualHeight : 1.0f;
}

Vec2 UIRoot::ViewSize() const {
    if (!camera_) {
        return kDesignSize;
    }
    const float height = 2.0f * camera_->orthographicSize;
    return {height * camera_->Aspect(), height};
}

// A view 0.9 wide and 2 high gives the 1.125 x 2 design a scale of 0.9 / 1.125 = 0.8. A design
// side of zero or less sets no limit.
float UIRoot::FitScale(Vec2 design) const {
    const Vec2 view = ViewSize();
    float scale = 1.0f;
    if (design.x > 0) {
        scale = std::min(scale, view.x / design.x);
    }
    if (design.y > 0) {
        scale = std::min(scale, view.y / design.y);
    }
    return scale;
}

UIRoot* UIRoot::For(const Transform& transform) {
    if (UIRoot* root = transform.object().GetComponentInParent<UIRoot>()) {
        return root;
    }
    return First();
}

UIRoot* UIRoot::First() {
    return World::Get().FindObjectOfType<UIRoot>();
}

} // namespace engine
