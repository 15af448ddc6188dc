/*
 * Draws one atlas frame, or a flat colour, on a rectangle placed by its pivot. Setters store state
 * and call MarkDirty; Build then picks the geometry for the mode, maps its fractions to texture
 * coordinates and fills the mesh. The frame is held as an index into the atlas, with -1 for none.
 */
#include "engine/ui/Sprite.h"

#include "engine/resources/Resources.h"
#include "engine/ui/SpriteGeometry.h"
#include "engine/ui/UiMaterials.h"

namespace engine {

namespace {
// A sprite with nothing to size it by: a tenth of the view's height.
constexpr float kFallbackSize = 0.2f;
} // namespace

void Sprite::SetAtlas(std::shared_ptr<SpriteAtlas> atlas) {
    atlas_ = std::move(atlas);
    // An index from the old atlas means nothing in the new one, so this starts again at the first
    // frame, or at -1 when there are none.
    frame_ = atlas_ && atlas_->FrameCount() > 0 ? 0 : -1;
    MarkDirty();
}

bool Sprite::SetFrame(std::string_view name) {
    const int index = atlas_ ? atlas_->IndexOf(name) : -1;
    if (index < 0) {
        // The sprite goes on showing the frame it had.
        if (atlas_) {
            Resources::ReportFallback(atlas_->Name() + "#" + std::string(name), "that frame");
        }
        return false;
    }
    return SetFrame(index);
}

bool Sprite::SetFrame(int index) {
    if (!atlas_ || index < 0 || static_cast<size_t>(index) >= atlas_->FrameCount()) {
        return false;
    }
    // Setting the frame already shown costs no rebuild, which matters to an animator that sets it
    // on each update.
    if (index != frame_) {
        frame_ = index;
        MarkDirty();
    }
    return true;
}

const SpriteFrame* Sprite::Frame() const {
    return atlas_ && frame_ >= 0 ? atlas_->At(static_cast<size_t>(frame_)) : nullptr;
}

void Sprite::SetMode(SpriteMode mode) {
    mode_ = mode;
    MarkDirty();
}

void Sprite::SetSize(Vec2 size) {
    // Negative sizes become 0, which stands for the frame's own size.
    size_ = glm::max(size, Vec2(0));
    MarkDirty();
}

Vec2 Sprite::NativeSize() const {
    const SpriteFrame* frame = Frame();
    if (!frame) {
        return Vec2(kFallbackSize);
    }
    // A 128 x 64 frame at 256 pixels per unit measures 0.5 x 0.25.
    return frame->Size() / atlas_->PixelsPerUnit();
}

// Chosen for each axis alone: a size of {0.6, 0} with a native {0.5, 0.25} draws {0.6, 0.25}.
Vec2 Sprite::DrawnSize() const {
    const Vec2 native = NativeSize();
    return {size_.x > 0 ? size_.x : native.x, size_.y > 0 ? size_.y : native.y};
}

void Sprite::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    MarkDirty();
}

void Sprite::SetFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    MarkDirty();
}

void Sprite::SetClipRegion(const Rect& region) {
    clip_ = region;
    MarkDirty();
}

void Sprite::SetFillAmount(float amount) {
    // Clamped before comparing, so 1.5 on a full sprite changes nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != fillAmount_) {
        fillAmount_ = amount;
        MarkDirty();
    }
}

void Sprite::SetFillMethod(FillMethod method, bool reverse) {
    fillMethod_ = method;
    fillReverse_ = reverse;
    MarkDirty();
}

// A pivot of 0.5, 0.5 on a 0.6 x 0.18 sprite puts the lower left corner at -0.3, -0.09.
Rect Sprite::LocalRect() {
    const Vec2 size = DrawnSize();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Flips mirror the fraction within the frame (0.25 becomes 0.75), so the geometry and its pivot
// stay put. Without a frame the fraction itself is the coordinate.
Vec2 Sprite::UvOf(const SpriteFrame* frame, Vec2 f) const {
    if (flipX_) {
        f.x = 1 - f.x;
    }
    if (flipY_) {
        f.y = 1 - f.y;
    }
    return frame ? frame->Uv(f) : f;
}

void Sprite::Build(Mesh& mesh) {
    const SpriteFrame* frame = Frame();
    const Rect rect = LocalRect();
    SpriteGeometry g;
    switch (mode_) {
    case SpriteMode::Simple:
        g = SpriteGeometry::Simple(rect);
        break;
    case SpriteMode::Sliced: {
        const Vec4 px = frame ? frame->border : Vec4(0);
        // A size of 1 without a frame keeps the division below from being by zero.
        const Vec2 size = frame ? frame->Size() : Vec2(1);
        const float ppu = atlas_ ? atlas_->PixelsPerUnit() : 1.0f;
        // The border goes in twice, as local units for the positions and as fractions for the
        // texture: 16 pixels of a 64-pixel frame at 100 per unit are 0.16 and 0.25.
        g = SpriteGeometry::Sliced(rect, px / ppu, px / Vec4(size, size));
        break;
    }
    case SpriteMode::Tiled:
        g = SpriteGeometry::Tiled(rect, NativeSize());
        break;
    case SpriteMode::Clipped:
        g = SpriteGeometry::Clipped(rect, clip_);
        break;
    case SpriteMode::Filled:
        g = fillMethod_ == FillMethod::Radial
                ? SpriteGeometry::Radial(rect, fillAmount_, !fillReverse_)
                : SpriteGeometry::Filled(rect, fillAmount_, fillMethod_ == FillMethod::Vertical,
                                         fillReverse_);
        break;
    }
    const Vec4 colour = GetColor().ToVec4();
    for (size_t i = 0; i < g.positions.size(); ++i) {
        mesh.positions.emplace_back(g.positions[i], 0.0f);
        mesh.uvs.push_back(UvOf(frame, g.fractions[i]));
        mesh.colors.push_back(colour);
    }
    // The indices count from the first vertex of g, so the mesh must come in without vertices.
    mesh.indices = std::move(g.indices);
}

std::shared_ptr<Material> Sprite::CurrentMaterial() {
    return UiMaterials::ForSprite(atlas_ ? atlas_->GetTexture() : nullptr);
}

} // namespace engine
