#pragma once
// The root of a set of screens: holds the orthographic camera that draws the UI layers and knows
// the window's pixels per unit. The view is 2 units high (orthographicSize 1) and as wide as the
// window's aspect allows; a screen designed at 540 x 960 is 1.125 units wide. Screens measured in
// virtual pixels use Scaling::VirtualPixels: the root is then scaled so that `manualHeight` of
// them fill the window's height.
//
//     SceneObject& ui = World::Get().Create("UI");
//     UIRoot& root = ui.AddComponent<UIRoot>();
//     World::Get().Create("Play", &ui.transform()).AddComponent<Sprite>();
#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"

namespace engine {

class UIRoot : public Copyable<UIRoot> {
public:
    static constexpr int kLayer = 5;
    static constexpr float kDefaultManualHeight = 1133.0f;
    static constexpr float kDefaultCameraDepth = 10.0f;
    // The design's view: 540 x 960 at 2 units high.
    static constexpr Vec2 kDesignSize{1.125f, 2.0f};

    enum class Scaling { Units, VirtualPixels };

    // The layer that widgets below this root take when they are left on the default layer 0.
    int layer = kLayer;
    // What the camera draws; other layers (a menu's 3-D models on 9, say) need cameras of their
    // own.
    uint32_t layerMask = LayerBit(kLayer);
    float manualHeight = kDefaultManualHeight;
    Scaling scaling = Scaling::Units;

    // Null only once the camera has been destroyed.
    Camera* GetCamera() const { return camera_.Get(); }
    float CameraDepth() const { return cameraDepth_; }
    void SetCameraDepth(float depth);

    // Window pixels per world unit, at the root's own scale of one.
    float PixelsPerUnit() const;
    // World units per virtual pixel.
    float UnitsPerVirtualPixel() const;
    // The camera's view in world units.
    Vec2 ViewSize() const;
    // The largest scale, up to 1, at which a layout of `design` units fits the view.
    float FitScale(Vec2 design = kDesignSize) const;
    // Puts the camera in front of the root and sets the root's scale; runs every frame.
    void Apply();

    // The root above a transform, or the first active one when it has none.
    static UIRoot* For(const Transform& transform);
    static UIRoot* First();

    void RemapReferences(const CloneMap& map) override { map.Remap(camera_); }

protected:
    void Awake() override;
    void LateUpdate() override { Apply(); }

private:
    void MakeCamera();

    Ref<Camera> camera_;
    float cameraDepth_ = kDefaultCameraDepth;
};

} // namespace engine
