/*
 * Keeps a widget's mesh, material and renderer in step with its settings. Awake finds or adds the
 * renderer and gives it a fresh mesh; from then on a colour change marks the widget dirty, while
 * depth, fade and shade go straight to the renderer. Refresh does the rebuilding through the
 * derived class's Build and CurrentMaterial, and is reached from Start, LateUpdate, GetMesh and
 * RefreshAll. Enabled widgets are listed in one registry, which RefreshAll walks; RehearseEvery
 * goes through the world's objects instead, to reach disabled widgets too.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Rehearsal.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiSpace.h"

namespace engine {

namespace {
// Enabled widgets, in the order they were enabled. The pointers do not own; OnDisable takes them
// out.
std::vector<Widget*>& Registry() {
    static std::vector<Widget*> widgets;
    return widgets;
}

// A widget's vertices as AddQuad lays them out, which is all the renderer's build depends on.
std::shared_ptr<Mesh> StandInQuad() {
    static const std::shared_ptr<Mesh> quad = [] {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "Widget look";
        mesh->positions = {Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0)};
        mesh->uvs = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)};
        mesh->colors.assign(4, Vec4(1));
        mesh->indices = {0, 2, 1, 1, 2, 3};
        return mesh;
    }();
    return quad;
}
} // namespace

// The renderer and mesh are left out on purpose: they start empty, and dirty_ starts true, so the
// copy builds its own geometry after Awake.
Widget::Widget(const Widget& other)
    : Component(other)
    , color_(other.color_)
    , depth_(other.depth_)
    , fade_(other.fade_)
    , shade_(other.shade_) {}

Widget::~Widget() = default;

void Widget::Awake() {
    MeshRenderer* renderer = renderer_.Get();
    if (!renderer) {
        renderer = object().GetComponent<MeshRenderer>();
    }
    if (!renderer) {
        renderer = &object().AddComponent<MeshRenderer>();
    }
    renderer_ = renderer;
    // A copied renderer still shares the original's mesh.
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = object().Name();
    mesh_->dynamic = true;
    renderer->mesh = mesh_;
    renderer->castShadows = false;
    // Depth, fade and shade may have been set before there was a renderer; this line and ApplyTint
    // bring it up to date.
    renderer->sortingOrder = depth_;
    ApplyTint();
    AdoptRootLayer();
    dirty_ = true;
}

void Widget::Start() {
    AdoptRootLayer();
    Refresh();
}

void Widget::OnEnable() {
    Registry().push_back(this);
}

void Widget::OnDisable() {
    std::erase(Registry(), this);
}

void Widget::AdoptRootLayer() {
    // Layer 0 counts as not chosen. Any other layer is kept, so an object placed on one by hand
    // stays there.
    if (object().Layer() != 0) {
        return;
    }
    if (UIRoot* root = object().GetComponentInParent<UIRoot>()) {
        object().SetLayer(root->layer);
    } else {
        object().SetLayer(UIRoot::kLayer);
    }
}

void Widget::SetColor(Color color) {
    // Colour is written into the vertices by AddQuad, so a change costs a rebuild; setting the
    // same colour again costs nothing.
    if (color != color_) {
        color_ = color;
        dirty_ = true;
    }
}

void Widget::SetAlpha(float alpha) {
    SetColor(color_.WithAlpha(alpha));
}

void Widget::SetDepth(int depth) {
    depth_ = depth;
    if (MeshRenderer* r = renderer_.Get()) {
        r->sortingOrder = depth;
        RendererChanged(*r);
    }
}

void Widget::SetFade(float fade) {
    fade_ = fade;
    ApplyTint();
}

void Widget::SetShade(float shade) {
    shade_ = shade;
    ApplyTint();
}

void Widget::ApplyTint() {
    if (MeshRenderer* r = renderer_.Get()) {
        // Shade scales red, green and blue alike and fade is the alpha, both kept apart from the
        // vertex colours.
        r->tint = Color{shade_, shade_, shade_, fade_};
        RendererChanged(*r);
    }
}

const Mesh& Widget::GetMesh() {
    // Needs Awake to have run, since the mesh is made there.
    Refresh();
    return *mesh_;
}

void Widget::Refresh() {
    // Before Awake this returns with dirty_ still set, so the first build is only put off.
    // OutOfDate is asked only when the widget is not already dirty.
    if (!mesh_ || !renderer_ || !(dirty_ || OutOfDate())) {
        return;
    }
    // Cleared before Build, so a MarkDirty made during the build leads to another one at the next
    // Refresh.
    dirty_ = false;
    mesh_->Clear();
    Build(*mesh_);
    // Bounds come from the positions Build has just written, so this has to follow it.
    mesh_->RecalculateBounds();
    mesh_->MarkChanged();
    // The material is fetched only on a rebuild; a kind whose material changes must mark itself
    // dirty or report OutOfDate.
    renderer_->material = CurrentMaterial();
}

void Widget::RefreshAll() {
    // A rebuild should enable or disable nothing, but a copy is safe against it; it keeps its room
    // from frame to frame, as frames are drawn on one thread.
    static std::vector<Widget*> widgets;
    widgets.assign(Registry().begin(), Registry().end());
    for (Widget* w : widgets) {
        w->Refresh();
    }
}

const std::vector<Widget*>& Widget::All() {
    return Registry();
}

void Widget::RehearseEvery() {
    for (const std::unique_ptr<SceneObject>& object : World::Get().Objects()) {
        if (Widget* widget = object->GetComponent<Widget>()) {
            // CurrentMaterial can be called here on a widget that has never built its mesh, so
            // overrides must not count on Build having run.
            Rehearsal::Add(StandInQuad(), widget->CurrentMaterial());
        }
    }
}

Bounds Widget::WorldBounds() {
    const Rect r = LocalRect();
    const Rect w = UiSpace::WorldRect(transform(), r);
    // The box is flat, at the depth of the transform's position, even for a tilted widget.
    const float z = transform().Position().z;
    return Bounds::FromMinMax(Vec3(w.x, w.y, z), Vec3(w.x + w.width, w.y + w.height, z));
}

Camera* Widget::ViewingCamera() const {
    return UiSpace::CameraFor(object());
}

void Widget::AddQuad(Mesh& mesh, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) const {
    AddQuad(mesh, lo, hi, uvLo, uvHi, color_);
}

void Widget::AddQuad(Mesh& mesh, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Color color) const {
    // Indices count from the vertices already present, so quads can be appended one after another:
    // the second one starts at 4 and uses 4, 6, 5, 5, 6, 7.
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {Vec3(lo.x, lo.y, 0), Vec3(hi.x, lo.y, 0),
                                                 Vec3(lo.x, hi.y, 0), Vec3(hi.x, hi.y, 0)});
    mesh.uvs.insert(mesh.uvs.end(),
                    {Vec2(uvLo.x, uvLo.y), Vec2(uvHi.x, uvLo.y), Vec2(uvLo.x, uvHi.y), uvHi});
    const Vec4 c = color.ToVec4();
    mesh.colors.insert(mesh.colors.end(), {c, c, c, c});
    mesh.indices.insert(mesh.indices.end(),
                        {base, base + 2, base + 1, base + 1, base + 2, base + 3});
}

} // namespace engine
