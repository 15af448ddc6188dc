#pragma once
// A text drawn with a distance-field font: UTF-8, `size` local units to the em, laid out by the
// settings of TextLayout, outlined and optionally with a drop shadow in the outline's colour.
// Outlined text draws in two meshes, the outlined shapes on this object and the fill on a child
// drawn after it, so that a glyph's outline never covers its neighbour's fill.
//
//     TextMesh& score = object.AddComponent<TextMesh>();
//     score.SetFont(Font::Load("Fonts/Quicksand-Bold"));
//     score.SetSize(0.07f);
//     score.SetOutline(Color::FromHex("2A1B52"), 0.12f);
//     score.SetFixedWidthDigits(true);
//     score.SetText("128,450");
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>

namespace engine {

class TextMesh : public Copyable<TextMesh, Widget> {
public:
    // The widest outline the field holds, in ems.
    static constexpr float kMaxOutline = Font::SpreadEm() * 0.9f;

    const std::string& Text() const { return text_; }
    // Unchanged text costs nothing: menus set their captions every frame.
    void SetText(std::string_view text);
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);

    const TextSettings& Settings() const { return settings_; }
    void SetSettings(const TextSettings& settings);
    void SetSize(float size);
    void SetAlignment(TextAlignment alignment);
    void SetAnchor(TextAnchor anchor);
    void SetLineSpacing(float spacing);
    void SetLetterSpacing(float ems);
    void SetMaxWidth(float width, TextOverflow overflow = TextOverflow::Wrap, int maxLines = 0);
    void SetFixedWidthDigits(bool fixed);

    Color OutlineColor() const { return outlineColor_; }
    float OutlineWidth() const { return outlineWidth_; }
    // Width in ems, up to kMaxOutline.
    void SetOutline(Color color, float width);
    // A copy of the text in the outline's colour behind it, offset in ems (down is negative y).
    void SetShadow(Vec2 offset);

    // The laid-out block of lines, in local units.
    Rect LocalRect() override;
    Vec2 MeasuredSize();
    int LineCount();
    // What Shrink kept of the size.
    float Scale();

    void RemapReferences(const CloneMap& map) override {
        Widget::RemapReferences(map);
        map.Remap(fill_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Build(Mesh& mesh) override;
    std::shared_ptr<Material> CurrentMaterial() override;
    bool OutOfDate() override;
    void RendererChanged(const MeshRenderer& renderer) override;

private:
    void AddGlyphs(Mesh& mesh, const TextLayoutResult& layout, Vec2 shift, Color color) const;
    MeshRenderer& FillRenderer();
    void BuildFill(const TextLayoutResult* layout);

    Ref<MeshRenderer> fill_;
    std::shared_ptr<Mesh> fillMesh_;

    std::string text_;
    // Kept between builds, so that a changing counter reuses their storage.
    std::u32string decoded_;
    TextLayoutResult layout_;
    std::shared_ptr<Font> font_;
    TextSettings settings_;
    Color outlineColor_{0.165f, 0.106f, 0.322f, 1.0f};
    float outlineWidth_ = 0;
    Vec2 shadow_{0};
    Rect bounds_;
    int lines_ = 0;
    float scale_ = 1.0f;
    uint32_t generation_ = 0;
};

} // namespace engine
