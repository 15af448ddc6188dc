#pragma once
// Base of everything the screens draw: a widget owns the MeshRenderer of its object, with a
// dynamic mesh it rebuilds when its settings change, and a material shared with its kind. Its
// depth is the renderer's sortingOrder. One widget to an object.
//
// Colour is the widget's own; fade (alpha) and shade (brightness) come from the tree it is part
// of, through the renderer's tint, so fading a panel or pressing a button needs no rebuild.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Widget : public Component {
public:
    Widget() = default;
    // A copy takes the settings; it makes its own mesh when it wakes.
    Widget(const Widget& other);
    ~Widget() override;

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    int Depth() const { return depth_; }
    void SetDepth(int depth);
    float Fade() const { return fade_; }
    void SetFade(float fade);
    float Shade() const { return shade_; }
    void SetShade(float shade);

    // The local rectangle the widget covers, on its object's plane.
    virtual Rect LocalRect() = 0;
    Bounds WorldBounds();
    MeshRenderer* Renderer() const { return renderer_.Get(); }
    // The current geometry, rebuilt first when it is out of date.
    const Mesh& GetMesh();

    void MarkDirty() { dirty_ = true; }
    // Rebuilds the mesh now when it is out of date.
    void Refresh();
    // Every widget's Refresh; the frame loop may call it just before drawing.
    static void RefreshAll();
    static const std::vector<Widget*>& All();
    // Queues for the renderer to rehearse the look of every widget in the world, shown or not: a
    // screen's widgets make their meshes only when the screen first shows.
    static void RehearseEvery();
    // The camera that draws this widget, or null.
    Camera* ViewingCamera() const;

    void RemapReferences(const CloneMap& map) override { map.Remap(renderer_); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Refresh(); }

    virtual void Build(Mesh& mesh) = 0;
    virtual std::shared_ptr<Material> CurrentMaterial() = 0;
    // For kinds whose look depends on more than their own settings.
    virtual bool OutOfDate() { return false; }
    // After the renderer's tint or sorting order changed, for kinds that draw with more than one.
    virtual void RendererChanged(const MeshRenderer& /*renderer*/) {}

    // Appends a quad (lower left, lower right, upper left, upper right) in the widget's colour.
    void AddQuad(Mesh& mesh, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) const;
    void AddQuad(Mesh& mesh, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Color color) const;

private:
    void AdoptRootLayer();
    void ApplyTint();

    Ref<MeshRenderer> renderer_;
    std::shared_ptr<Mesh> mesh_;
    Color color_ = colors::kWhite;
    int depth_ = 0;
    float fade_ = 1.0f;
    float shade_ = 1.0f;
    bool dirty_ = true;
};

} // namespace engine
