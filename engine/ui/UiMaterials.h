#pragma once
// Materials shared by the widgets that draw with the same picture (and, for text, the same
// outline): alpha blended in the transparent queue, no depth test, both faces.
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class UiMaterials {
public:
    static constexpr int kRenderQueue = 3000;

    // A sprite material for the picture; a plain white one for none.
    static std::shared_ptr<Material> ForSprite(const std::shared_ptr<Texture>& texture);
    static std::shared_ptr<Material> ForText(const std::shared_ptr<Texture>& atlas,
                                             Color outlineColor, float outlineWidth);
    // One opaque white pixel, for flat colour sprites.
    static const std::shared_ptr<Texture>& White();
};

} // namespace engine
