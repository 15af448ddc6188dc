/*
 * Keeps a text's settings and turns them into glyph quads, on one mesh or, when outlined, on two.
 * Setters store a value and mark the widget dirty; Build then decodes the text, lays it out and
 * writes the quads, and the measuring calls refresh before reading what Build stored. With an
 * outline, the main mesh holds the outlined shapes and a child object's mesh holds the fills. The
 * child is created on first need and afterwards emptied rather than removed, so its renderer has
 * to follow this widget's state.
 */
#include "engine/ui/TextMesh.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/Utf8.h"

namespace engine {

void TextMesh::SetText(std::string_view text) {
    // Setting an unchanged text, as a counter may do each frame, causes no rebuild.
    if (text != text_) {
        text_.assign(text);
        MarkDirty();
    }
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    MarkDirty();
}

void TextMesh::SetSettings(const TextSettings& settings) {
    settings_ = settings;
    MarkDirty();
}

void TextMesh::SetSize(float size) {
    settings_.size = size;
    MarkDirty();
}

void TextMesh::SetAlignment(TextAlignment alignment) {
    settings_.alignment = alignment;
    MarkDirty();
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    settings_.anchor = anchor;
    MarkDirty();
}

void TextMesh::SetLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    MarkDirty();
}

void TextMesh::SetLetterSpacing(float ems) {
    settings_.letterSpacing = ems;
    MarkDirty();
}

void TextMesh::SetMaxWidth(float width, TextOverflow overflow, int maxLines) {
    settings_.maxWidth = width;
    settings_.overflow = overflow;
    settings_.maxLines = maxLines;
    MarkDirty();
}

void TextMesh::SetFixedWidthDigits(bool fixed) {
    settings_.fixedWidthDigits = fixed;
    MarkDirty();
}

// The width is in ems and limited to kMaxOutline. The colour matters even at width 0, since the
// shadow is drawn in it.
void TextMesh::SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::clamp(width, 0.0f, kMaxOutline);
    MarkDirty();
}

// An offset in ems, so the shadow keeps its proportion when the size changes; zero turns it off.
void TextMesh::SetShadow(Vec2 offset) {
    shadow_ = offset;
    MarkDirty();
}

// Covers the laid-out block only, without the shadow's offset or the outline's width.
Rect TextMesh::LocalRect() {
    Refresh();
    return bounds_;
}

Vec2 TextMesh::MeasuredSize() {
    const Rect r = LocalRect();
    return {r.width, r.height};
}

int TextMesh::LineCount() {
    Refresh();
    return lines_;
}

float TextMesh::Scale() {
    Refresh();
    return scale_;
}

void TextMesh::Awake() {
    Widget::Awake();
    // With a shared mesh, rebuilding one text would overwrite the fill of the other.
    if (MeshRenderer* fill = fill_.Get()) {
        // A copy's fill renderer still shares the original's mesh.
        fillMesh_ = std::make_shared<Mesh>();
        fillMesh_->dynamic = true;
        fill->mesh = fillMesh_;
    }
}

// The fill's renderer sits on its own object, so it is switched along with the widget here and in
// OnDisable.
void TextMesh::OnEnable() {
    Widget::OnEnable();
    if (MeshRenderer* fill = fill_.Get()) {
        fill->SetEnabled(true);
    }
}

void TextMesh::OnDisable() {
    Widget::OnDisable();
    if (MeshRenderer* fill = fill_.Get()) {
        fill->SetEnabled(false);
    }
}

MeshRenderer& TextMesh::FillRenderer() {
    if (!fill_) {
        SceneObject& holder = World::Get().Create(object().Name() + " Fill", &transform());
        holder.SetLayer(object().Layer());
        MeshRenderer& fill = holder.AddComponent<MeshRenderer>();
        fill.castShadows = false;
        fillMesh_ = std::make_shared<Mesh>();
        fillMesh_->dynamic = true;
        fill.mesh = fillMesh_;
        // Stored before RendererChanged runs, which finds the fill through this handle and gives
        // it the tint, order and clipping of the main renderer.
        fill_ = fill;
        if (const MeshRenderer* main = Renderer()) {
            RendererChanged(*main);
        }
    }
    return *fill_;
}

// Both renderers draw one text, so they must fade, sort and clip alike.
void TextMesh::RendererChanged(const MeshRenderer& renderer) {
    if (MeshRenderer* fill = fill_.Get()) {
        fill->tint = renderer.tint;
        fill->sortingOrder = renderer.sortingOrder;
        fill->clipRect = renderer.clipRect;
    }
}

// A null layout empties a fill left from an earlier outline; if there never was one, no child is
// created for it.
void TextMesh::BuildFill(const TextLayoutResult* layout) {
    if (!layout && !fill_) {
        return;
    }
    MeshRenderer& fill = FillRenderer();
    // Copied at each build, in case the widget's layer has changed since the child was made.
    fill.object().SetLayer(object().Layer());
    fillMesh_->Clear();
    if (layout) {
        AddGlyphs(*fillMesh_, *layout, Vec2(0), GetColor());
        fill.material = UiMaterials::ForText(font_->AtlasTexture(), colors::kClear, 0);
    }
    fillMesh_->RecalculateBounds();
    fillMesh_->MarkChanged();
}

// Texture coordinates are divided by the atlas size, so quads built for an earlier generation
// would point at the wrong pixels even though the text is unchanged.
bool TextMesh::OutOfDate() {
    return font_ && font_->AtlasGeneration() != generation_;
}

void TextMesh::Build(Mesh& mesh) {
    bounds_ = {};
    lines_ = 0;
    if (!font_) {
        BuildFill(nullptr);
        return;
    }
    DecodeUtf8(text_, decoded_);
    TextLayout::Lay(*font_, decoded_, settings_, layout_);
    const TextLayoutResult& layout = layout_;
    // Laying out may have grown the atlas; the coordinates below are for its size now.
    generation_ = font_->AtlasGeneration();
    bounds_ = layout.bounds;
    lines_ = static_cast<int>(layout.lineWidths.size());
    scale_ = layout.scale;
    // Added before the glyphs so that it comes first in the mesh. An offset of 0.05 ems at size
    // 0.1 and scale 0.5 is 0.0025 units.
    if (shadow_ != Vec2(0)) {
        AddGlyphs(mesh, layout, shadow_ * settings_.size * scale_, outlineColor_);
    }
    // In a single mesh a letter's outline could cover the fill of the letter before it, hence the
    // separate fills.
    if (outlineWidth_ > 0) {
        // Every outlined shape in ink first; the fills follow on the child.
        AddGlyphs(mesh, layout, Vec2(0), outlineColor_);
        BuildFill(&layout);
    } else {
        AddGlyphs(mesh, layout, Vec2(0), GetColor());
        BuildFill(nullptr);
    }
}

void TextMesh::AddGlyphs(Mesh& mesh, const TextLayoutResult& layout, Vec2 shift,
                         Color color) const {
    const Vec2 atlas = font_->AtlasSize();
    for (const PlacedGlyph& g : layout.glyphs) {
        const Rect& p = g.pixels;
        // Atlas rows run from the top, so the quad's lower edge takes the larger y. In an atlas of
        // 512, pixels at (64, 128) sized 32 by 32 give (0.125, 0.3125) and (0.1875, 0.25).
        const Vec2 uvLo = Vec2(p.x, p.y + p.height) / atlas;
        const Vec2 uvHi = Vec2(p.x + p.width, p.y) / atlas;
        AddQuad(mesh, g.lo + shift, g.hi + shift, uvLo, uvHi, color);
    }
}

std::shared_ptr<Material> TextMesh::CurrentMaterial() {
    // The field falls from 0.5 to 0 over the spread, so an outline of w ems is w / (2 spread).
    const float field = outlineWidth_ / (2.0f * Font::SpreadEm());
    return UiMaterials::ForText(font_ ? font_->AtlasTexture() : nullptr, outlineColor_, field);
}

} // namespace engine
