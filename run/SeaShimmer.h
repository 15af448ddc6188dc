#pragma once
// Light running over the sea: a sheet of soft ripples laid just over the water of the tiles that
// cross the sea, scrolled by a ScrollTexture so that the water moves under the bridge.
//
//     SeaShimmer::Dress(*tileTemplate, "Env/SkateTiles/Tile_Grass_Sea");   // once per template
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string_view>

class SeaShimmer {
public:
    static constexpr const char* NodeName = "SeaShimmer";
    static constexpr float ScrollSpeed = 0.06f; // ripple lengths a second, towards the rider

    // Adds the sheet to a tile template that crosses the sea; false for other tiles, and for a
    // template that has one already.
    static bool Dress(engine::SceneObject& tile, std::string_view path);
    // The ripple picture, made on first use.
    static std::shared_ptr<engine::Texture> Ripples();
};
