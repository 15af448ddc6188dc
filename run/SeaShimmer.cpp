/*
 * Lays a see-through sheet of moving ripples over the water of certain tiles. Dress finds the
 * tile's span by the last part of its path, builds a two-strip mesh for it and hangs it under the
 * tile with a ScrollTexture that moves the picture. The ripple picture is made once and shared,
 * while each sheet gets a mesh and a material of its own.
 */
#include "run/SeaShimmer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rehearsal.h"
#include "engine/scene/World.h"
#include "run/ScrollTexture.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Open water in the tile's own coordinates: it runs from z0 to z1 along the tile at height
// `level`.
struct SeaSpan {
    std::string_view tile;
    float z0;
    float z1;
    float level;
    float inner; // the sheet keeps this far to each side of the centre line, clear of the deck
};

// The city's sea lies far under its bridges; the park's lake just under its boardwalk, so close
// that the depth buffer cannot tell them apart far off: there the sheet stays off the walk.
constexpr float kCitySea = -3.0f + 0.03f;
// The second term lifts the sheet above the water, to -0.292 here and -2.97 in the city.
constexpr float kParkSea = -0.3f + 0.008f;
constexpr float kCityDeck = 5.2f;
constexpr float kParkWalk = 2.74f;

// Where each tile's open water lies along it.
constexpr std::array<SeaSpan, 9> kSeaTiles{
    {{"Tile_Grass_Hills2Sea", 15, 40, kCitySea, kCityDeck},
     {"Tile_Grass_Sea2Hills", 0, 25, kCitySea, kCityDeck},
     {"Tile_Grass_Broke_Bridge", 0, 40, kCitySea, kCityDeck},
     {"Tile_Grass_Broke_Bridge_Left", 0, 40, kCitySea, kCityDeck},
     {"Tile_Grass_Broke_Bridge_Right", 0, 40, kCitySea, kCityDeck},
     {"Tile_Grass_Broke_Bridge_Centre", 0, 40, kCitySea, kCityDeck},
     {"Tile_Grass_Sea", 0, 40, kParkSea, kParkWalk},
     {"Tile_Grass_Beach2Sea", 16, 40, kParkSea, kParkWalk},
     {"Tile_Grass_Sea2Beach", 0, 24, kParkSea, kParkWalk}}};

constexpr float kReach = 40;       // to each side; the fog has it beyond
constexpr float kRippleLength = 6; // world units a picture repeat
constexpr float kSheetAlpha = 0.55f;
constexpr int kRippleSize = 64;
// Must be a whole number: going from v = 0 to 1 then shifts the pattern by whole bands, and the
// picture repeats without a seam.
constexpr int kRippleRows = 3;   // bands of light in a repeat
constexpr float kWobble = 0.12f; // how far a band bends across
// Measured in band spacings to each side of a band's middle, so light covers 0.36 of each spacing.
constexpr float kBandWidth = 0.18f;

const SeaSpan* SpanOf(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is taken as the
    // name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    for (const SeaSpan& span : kSeaTiles) {
        if (span.tile == name) {
            return &span;
        }
    }
    return nullptr;
}

// Builds one quad to each side of the deck, in the city from 5.2 out to 40. Texture coordinates
// come from the position, so ripples have the same size whatever the span's length.
std::shared_ptr<engine::Mesh> Sheet(const SeaSpan& span) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = SeaShimmer::NodeName;
    const float sides[][2] = {{-kReach, -span.inner}, {span.inner, kReach}};
    for (const auto& side : sides) {
        const auto first = static_cast<uint32_t>(mesh->positions.size());
        for (const float z : {span.z0, span.z1}) {
            for (const float x : side) {
                mesh->positions.emplace_back(x, span.level, z);
                mesh->normals.emplace_back(0, 1, 0);
                mesh->colors.emplace_back(1, 1, 1, kSheetAlpha);
                mesh->uvs.emplace_back(x / kRippleLength, z / kRippleLength);
            }
        }
        // The corners were added as near pair, then far pair. The two triangles share the edge 1-2
        // and wind the same way; `first` is 0 for the left strip and 4 for the right.
        for (const uint32_t i : {0u, 2u, 1u, 1u, 2u, 3u}) {
            mesh->indices.push_back(first + i);
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Material> SheetMaterial() {
    auto material = std::make_shared<engine::Material>();
    material->name = SeaShimmer::NodeName;
    material->shader = engine::ShaderKind::Unlit;
    material->blend = engine::BlendMode::Alpha;
    material->texture = SeaShimmer::Ripples();
    // The sheet is mostly clear, so it must not write depth and hide what is drawn after it
    // beneath.
    material->depthWrite = false;
    material->cullBackFaces = false;
    material->renderQueue = 3000;
    return material;
}

// Bright where a wavy band passes, clear between.
uint8_t RippleAlpha(int x, int y) {
    // One full sine across the width bends both side edges alike, so the picture also repeats
    // sideways.
    constexpr float kTurn = 2 * 3.14159265f;
    const float u = static_cast<float>(x) / kRippleSize;
    const float v = static_cast<float>(y) / kRippleSize;
    const float bent = v * kRippleRows + kWobble * std::sin(u * kTurn) * kRippleRows;
    const float distance = std::abs(bent - std::round(bent));
    const float light = std::max(0.0f, 1.0f - distance / kBandWidth);
    // Squaring softens the band's edge. In column 0, row 0 gives 255, row 2 is 0.094 from the
    // band's middle and gives 58, and row 4 at 0.1875 is past the width and gives 0.
    return static_cast<uint8_t>(255.0f * light * light);
}

} // namespace

std::shared_ptr<engine::Texture> SeaShimmer::Ripples() {
    static std::shared_ptr<engine::Texture> ripples = [] {
        std::vector<uint8_t> rgba;
        rgba.reserve(kRippleSize * kRippleSize * 4);
        for (int y = 0; y < kRippleSize; ++y) {
            for (int x = 0; x < kRippleSize; ++x) {
                rgba.insert(rgba.end(), {255, 255, 255, RippleAlpha(x, y)});
            }
        }
        auto texture = std::make_shared<engine::Texture>(kRippleSize, kRippleSize, rgba);
        // The sheet's coordinates run well past 1, up to 40 / 6 = 6.67, so the picture has to
        // repeat.
        texture->wrap = engine::TextureWrap::Repeat;
        return texture;
    }();
    return ripples;
}

bool SeaShimmer::Dress(engine::SceneObject& tile, std::string_view path) {
    const SeaSpan* span = SpanOf(path);
    if (!span) {
        return false;
    }
    // The child's name is the mark that a template is already dressed, so a second call adds
    // nothing.
    for (const engine::Transform* child : tile.transform().Children()) {
        if (child->object().Name() == NodeName) {
            return false;
        }
    }
    engine::SceneObject& sheet = engine::World::Get().Create(NodeName, &tile.transform());
    auto& renderer = sheet.AddComponent<engine::MeshRenderer>();
    renderer.mesh = Sheet(*span);
    renderer.material = SheetMaterial();
    renderer.castShadows = false;
    engine::Rehearsal::Add(renderer.mesh, renderer.material);
    auto& scroll = sheet.AddComponent<ScrollTexture>();
    scroll.meshRenderer = &renderer;
    // At 0.06 lengths of 6 units, the ripples move 0.36 units a second. The minus makes the offset
    // fall.
    scroll.scrollSpeed = -ScrollSpeed;
    return true;
}
