#pragma once
// A frame of a sprite atlas (or a flat colour, without one) on a rectangle of `size` local units
// whose `pivot` point sits on the object's origin. A size of zero draws the frame at its own size,
// its pixels divided by the atlas's pixels per unit.
//
//     Sprite& s = object.AddComponent<Sprite>();
//     s.SetAtlas(SpriteAtlas::Load("UI/Hud"));
//     s.SetFrame("ButtonGreen");
//     s.SetMode(SpriteMode::Sliced);
//     s.SetSize({0.6f, 0.18f});
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string_view>

namespace engine {

enum class SpriteMode { Simple, Sliced, Tiled, Clipped, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class Sprite : public Copyable<Sprite, Widget> {
public:
    const std::shared_ptr<SpriteAtlas>& Atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<SpriteAtlas> atlas);
    // The frame by name or index; false, with the sprite left as it was, when there is none.
    bool SetFrame(std::string_view name);
    bool SetFrame(int index);
    int FrameIndex() const { return frame_; }
    const SpriteFrame* Frame() const;

    SpriteMode Mode() const { return mode_; }
    void SetMode(SpriteMode mode);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    // The drawn size: the set one, or the frame's own.
    Vec2 DrawnSize() const;
    Vec2 NativeSize() const;
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlip(bool x, bool y);

    // Clipped: the part of the frame drawn, as fractions of it.
    const Rect& ClipRegion() const { return clip_; }
    void SetClipRegion(const Rect& region);
    // Filled: how much of the frame shows, 0 to 1, and how it grows.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method, bool reverse = false);

    Rect LocalRect() override;

protected:
    void Build(Mesh& mesh) override;
    std::shared_ptr<Material> CurrentMaterial() override;

private:
    Vec2 UvOf(const SpriteFrame* frame, Vec2 fraction) const;

    std::shared_ptr<SpriteAtlas> atlas_;
    int frame_ = -1;
    SpriteMode mode_ = SpriteMode::Simple;
    Vec2 size_{0};
    Vec2 pivot_{0.5f};
    bool flipX_ = false;
    bool flipY_ = false;
    Rect clip_{0, 0, 1, 1};
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool fillReverse_ = false;
};

} // namespace engine
