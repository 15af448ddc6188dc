#pragma once
// Scrolls the texture of a renderer's own material along v, for running water. The renderer gets a
// material of its own on the first frame, so that copies of a template scroll apart.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

class ScrollTexture : public engine::Copyable<ScrollTexture> {
public:
    float scrollSpeed = 50; // texture lengths a second
    float offset = 0;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
};
