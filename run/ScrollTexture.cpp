#include "run/ScrollTexture.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Time.h"

#include <cmath>

void ScrollTexture::RemapReferences(const engine::CloneMap& map) {
    map.Remap(meshRenderer);
}

void ScrollTexture::Start() {
    if (engine::MeshRenderer* renderer = meshRenderer.Get(); renderer && renderer->material) {
        renderer->material = std::make_shared<engine::Material>(*renderer->material);
    }
}

void ScrollTexture::Update() {
    // The remainder keeps the sign of the sum, so a negative speed runs the other way.
    offset = std::fmod(offset + engine::Time::DeltaTime() * scrollSpeed, 1.0f);
    if (engine::MeshRenderer* renderer = meshRenderer.Get(); renderer && renderer->material) {
        renderer->material->textureOffset = engine::Vec2(0, offset);
    }
}
