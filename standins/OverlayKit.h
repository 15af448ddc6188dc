#pragma once
// What the stand-ins' own screens are made of: a persistent UI root drawn above the game's
// screens, out of sight of the game's cameras, and the sprites, texts and buttons on it, sized in
// the 540 x 960 design's pixels. Main thread.
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIRoot.h"

#include <string>

class OverlayKit {
public:
    static constexpr float kDesignPixelsPerUnit = 480.0f;
    static constexpr const char* kFont = "Fonts/Quicksand-Bold";
    static constexpr const char* kAdvertAtlas = "UI/Adverts";
    static constexpr const char* kCommonAtlas = "UI/Common";
    static constexpr const char* kPopupAtlas = "UI/Popups";

    static engine::Color Ink();

    // Design pixels to the root's units.
    static float Units(float designPixels) { return designPixels / kDesignPixelsPerUnit; }
    static engine::Vec2 Units(float width, float height) { return {Units(width), Units(height)}; }

    // A root of its own, kept across scenes: `slot` keeps two stand-ins' roots apart, `depth`
    // orders their cameras after the game's.
    static engine::UIRoot& MakeRoot(const std::string& name, int slot, float depth);
    static engine::SceneObject& Child(engine::Transform& parent, const std::string& name,
                                      engine::Vec2 designPosition = {0, 0});
    static engine::SceneObject& Anchored(engine::Transform& parent, const std::string& name,
                                         engine::AnchorEdge edge, engine::Vec2 designOffset,
                                         bool fitDesign);
    // A frame of an atlas; a size of zero keeps the frame's own.
    static engine::Sprite& AddSprite(engine::SceneObject& object, const char* atlas,
                                     const char* frame, engine::Vec2 designSize, int depth,
                                     engine::SpriteMode mode = engine::SpriteMode::Sliced);
    // A flat colour over `size` units.
    static engine::Sprite& AddFill(engine::SceneObject& object, engine::Color color,
                                   engine::Vec2 size, int depth);
    static engine::TextMesh& AddText(engine::SceneObject& object, const std::string& text,
                                     float designSize, engine::Color fill, int depth,
                                     bool outlined = true);
};
