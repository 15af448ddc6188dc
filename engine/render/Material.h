#pragma once
// How a mesh is shaded. Materials are shared between renderers; per-object colour goes in the
// renderer's tint instead.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

enum class ShaderKind {
    Lit,      // vertex colour under the sun and the sky, with rim light and fog
    Unlit,    // vertex colour times texture, no light
    Sprite,   // texture times vertex colour, sRGB, for screens
    Text,     // distance-field glyphs with an outline, for screens
    Particle, // camera-facing quads
    Line,     // coloured lines
    Shadow,   // the soft blob under the rider
};

enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };

struct Material {
    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    std::shared_ptr<Texture> texture;
    Vec2 textureOffset{0}; // added to the mesh's texture coordinates, for scrolling pictures
    Color color = colors::kWhite;
    bool depthTest = true;
    bool depthWrite = true;
    bool cullBackFaces = true;
    // Draw order: 2000 opaque, 3000 transparent (drawn back to front), 4000 overlay.
    int renderQueue = 2000;
    float rim = 0.25f;      // rim light strength
    bool fog = true;        // fogged and bent with the world
    bool outline = false;   // a dark hull around the model
    float outlineWidth = 0; // the hull's thickness; 0 takes the scene's (RenderSettings)

    // Text only: the outline around glyphs, as a fraction of the distance field's spread.
    Color textOutlineColor{0.165f, 0.106f, 0.322f, 1.0f};
    float textOutlineWidth = 0.0f;
};

} // namespace engine
