/*
 * Makes scene objects for the editor from the game's models and can turn them see-through.
 * Instantiate translates an editor path through the table, loads and copies the model, and for
 * models under "Env/" swaps the meshes for versions cut down to the road surface. MakeTranslucent
 * swaps materials in the same way. Cut meshes and see-through materials are each made once per
 * source, held in function statics and shared by the objects that need them; the sources
 * themselves are not changed.
 */
#include "editor/TWEditorMeshes.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace {

// Replaces the material's own alpha and is not multiplied with it: a source alpha of 0.8 also ends
// at 0.45.
constexpr float kGhostAlpha = 0.45f;

using Entry = std::pair<std::string_view, std::string_view>;

// Editor path -> the game's model.
constexpr std::array<Entry, 78> kMeshes{{
    {"Env/NewYork/BMX_Tile_Straight", "Env/SkateTiles/Tile_Grass_Hills"},
    {"Env/Park/Park_Pavement", "Env/SkateTiles/Tile_Grass_Beach"},
    {"Env/NewYork/BMX_Tile_Hill", "Env/SkateTiles/Tile_Grass_Slope"},
    {"Env/NewYork/BMX_Tile_Ramp", "Env/SkateTiles/Tile_Grass_Ramp"},
    {"Env/NewYork/BMX_Tile_Ramp_Start", "Env/SkateTiles/Tile_Grass_Ramp_Start"},
    // The run gives half-pipes no model of their own; the editor shows the plain road.
    {"Env/NewYork/BMX_Tile_Halfpipe", "Env/SkateTiles/Tile_Grass_Hills"},
    {"Env/NewYork/BMX_Tile_HalfpipeEnd", "Env/SkateTiles/Tile_Grass_Hills"},
    {"Env/Park/Park_Grass_Bridge", "Env/SkateTiles/Tile_Grass_Beach"},
    {"Env/NewYork/Tunnel/BMX_Tile_Tunnel_Start_1", "Env/SkateTiles/Tile_Grass_Hills2Tunnel"},
    {"Env/NewYork/Tunnel/BMX_Tile_Tunnel_1", "Env/SkateTiles/Tile_Grass_Tunnel"},
    {"Env/NewYork/Bridges/BMX_Tile_Bridge", "Env/SkateTiles/Tile_Grass_Bridge"},
    {"Env/NewYork/Bridges/BMX_Tile_Bridge_1_Lane_Left", "Env/SkateTiles/Tile_Grass_Bridge_1Left"},
    {"Env/NewYork/Bridges/BMX_Tile_Bridge_1_Lane_Right", "Env/SkateTiles/Tile_Grass_Bridge_1Right"},
    {"Env/NewYork/Bridges/BMX_Tile_Bridge_1_Lane_Middle",
     "Env/SkateTiles/Tile_Grass_Bridge_1Middle"},
    {"Env/NewYork/Bridges/BMX_Tile_Bridge_2_Lanes", "Env/SkateTiles/Tile_Grass_Bridge_2Lane"},
    {"Env/NewYork/Bridges/BMX_Tile_Broke_Bridge", "Env/SkateTiles/Tile_Grass_Broke_Bridge"},
    {"Env/NewYork/Bridges/BMX_Tile_Broke_Bridge_Center",
     "Env/SkateTiles/Tile_Grass_Broke_Bridge_Centre"},
    {"Env/NewYork/Bridges/BMX_Tile_Broke_Bridge_Left",
     "Env/SkateTiles/Tile_Grass_Broke_Bridge_Left"},
    {"Env/NewYork/Bridges/BMX_Tile_Broke_Bridge_Right",
     "Env/SkateTiles/Tile_Grass_Broke_Bridge_Right"},
    {"Env/NewYork/Bridges/BMX_Tile_Roadbridge", "Env/SkateTiles/Tile_Grass_Hills"},
    {"Env/NewYork/BMX_Tile_City2Park", "Env/SkateTiles/Tile_Grass_Hills2Beach"},
    {"Env/NewYork/Underpass/BMX_Tile_Underpass_City_End",
     "Env/SkateTiles/Tile_Grass_Underpass_HillsEnd"},
    {"Env/NewYork/Underpass/BMX_Tile_Underpass_City_Start",
     "Env/SkateTiles/Tile_Grass_Underpass_HillsStart"},
    {"Env/NewYork/Underpass/BMX_Tile_Underpass", "Env/SkateTiles/Tile_Grass_Underpass"},
    {"Env/NewYork/Bridges/BMX_Tile_Roadbridge_City2Bridge", "Env/SkateTiles/Tile_Grass_Hills2Sea"},
    {"Env/NewYork/Bridges/BMX_Tile_Roadbridge_Bridge2City", "Env/SkateTiles/Tile_Grass_Sea2Hills"},
    {"Env/Park/Underpass/BMX_Tile_Underpass_Park_End",
     "Env/SkateTiles/Tile_Grass_Underpass_BeachEnd"},
    {"Obstacles/Obstacles/Buses/Bus", "Obstacles/SceneryBus"},
    {"Obstacles/Obstacles/Bus_Mini", "Obstacles/SceneryBusMini"},
    {"Obstacles/Obstacles/Buses/Bendy_Bus", "Obstacles/SceneryBusBendy"},
    {"Obstacles/Obstacles/Buses/Bendy_Bus_2X", "Obstacles/SceneryBusBendyDouble"},
    {"Obstacles/Obstacles/Buses/Safe_Bus", "Obstacles/ScenerySafeBus"},
    {"Obstacles/Obstacles/bollard_LP", "Obstacles/SceneryBollard"},
    {"Obstacles/Obstacles/Pipe", "Obstacles/SceneryPipe"},
    {"Obstacles/Obstacles/Pipe_Long", "Obstacles/SceneryPipeLong"},
    {"Obstacles/Obstacles/Pipe_Chock", "Obstacles/SceneryPipeChock"},
    {"Obstacles/Obstacles/Ramp", "Obstacles/SceneryRamp"},
    {"Obstacles/Obstacles/Springboard", "Obstacles/SpringPlatform"},
    {"Obstacles/Obstacles/GrindSection", "Obstacles/GrindSection"},
    {"Obstacles/Obstacles/GrindSectionHigh", "Obstacles/GrindSectionHigh"},
    {"Obstacles/Obstacles/GrindSectionUp", "Obstacles/GrindSectionUp"},
    {"Obstacles/Obstacles/GrindSectionDown", "Obstacles/GrindSectionDown"},
    {"Obstacles/Obstacles/GrindLeftToRight", "Obstacles/GrindSectionLeftToRight"},
    {"Obstacles/Obstacles/GrindRightToLeft", "Obstacles/GrindSectionRightToLeft"},
    {"Obstacles/Obstacles/GrindSectionLeftToRightHigh", "Obstacles/GrindSectionLeftToRightHigh"},
    {"Obstacles/Obstacles/GrindSectionRightToLeftHigh", "Obstacles/GrindSectionRightToLeftHigh"},
    {"Obstacles/Obstacles/roadSign", "Obstacles/SceneryRoadSign"},
    {"Obstacles/Obstacles/taxi", "Obstacles/SceneryTaxi"},
    {"Obstacles/Obstacles/TrafficCalming_Mid", "Obstacles/SceneryTrafficCalmingMid"},
    {"Obstacles/Obstacles/TrafficCalming_Side", "Obstacles/SceneryTrafficCalmingSide"},
    {"Obstacles/Obstacles/TrafficCalming_Side_Mirror", "Obstacles/SceneryTrafficCalmingSideMirror"},
    {"Obstacles/Totter Obstacles/American Footballer", "Obstacles/SceneryAmericanFootballer"},
    {"Obstacles/Totter Obstacles/Banana Big", "Obstacles/SceneryBanana"},
    {"Obstacles/Totter Obstacles/Burger", "Obstacles/SceneryBurger"},
    {"Obstacles/Totter Obstacles/Coffee Dead", "Obstacles/SceneryCoffeDead"},
    {"Obstacles/Totter Obstacles/Coffee Waving", "Obstacles/SceneryCoffeeWaving"},
    {"Obstacles/Totter Obstacles/Road Works", "Obstacles/SceneryRoadWorks"},
    {"Obstacles/Totter Obstacles/Trex", "Obstacles/SceneryTrex"},
    {"Obstacles/Totter Obstacles/FatMan", "Obstacles/SceneryFatMan"},
    {"Obstacles/Obstacles/Fence", "Obstacles/SceneryFence"},
    {"Obstacles/Obstacles/Fence_Jump", "Obstacles/SceneryFenceJump"},
    {"Obstacles/Obstacles/Fence_Duck", "Obstacles/SceneryFenceDuck"},
    {"Obstacles/Obstacles/Arrow_Duck", "Obstacles/ArrowDuck"},
    {"Obstacles/Obstacles/GrindKerbs/GrindLeftToRightKerb",
     "Obstacles/GrindSectionLeftToRightKerb"},
    {"Obstacles/Obstacles/GrindKerbs/GrindRightToLeftKerb",
     "Obstacles/GrindSectionRightToLeftKerb"},
    {"Obstacles/Obstacles/GrindKerbs/GrindSectionDownKerb", "Obstacles/GrindSectionDownKerb"},
    {"Obstacles/Obstacles/GrindKerbs/GrindSectionHighKerb", "Obstacles/GrindSectionHighKerb"},
    {"Obstacles/Obstacles/GrindKerbs/GrindSectionKerb", "Obstacles/GrindSectionKerb"},
    {"Obstacles/Obstacles/GrindKerbs/GrindSectionUpKerb", "Obstacles/GrindSectionUpKerb"},
    {"Obstacles/Obstacles/Buses/Bendy_Bus_2X_Triple", "Obstacles/SceneryBusBendyTriple"},
    {"Obstacles/Obstacles/Buses/Bendy_Bus_2X_Quad", "Obstacles/SceneryBusBendyQuad"},
    {"Obstacles/Obstacles/Buses/Bendy_Bus_2X_Five", "Obstacles/SceneryBusBendyFive"},
    {"Editor/Powerups/mesh_pickup_magnet", "Powerups/Magnet"},
    {"Editor/Powerups/mesh_pickup_slowtime", "Powerups/ScoreMultiplier"},
    {"Editor/Powerups/mesh_pickup_invincible", "Powerups/Helmet"},
    {"Powerups/MysteryBox", "Powerups/MysteryBox"},
    {"Powerups/mesh_pickup_coin", "Pickups/Coin"},
    {"Editor/mesh_pickup_coin", "Pickups/Coin"},
}};

// A tile's road and its roadside scenery are one mesh; the editor keeps the road's surface: the
// triangles that face up, lie within the road's width and stay below a tunnel's roof.
constexpr float kRoadHalfWidth = 7;
// Held against each corner, so one corner at 3.6 drops the whole triangle, while corners at
// exactly 3.5 stay.
constexpr float kRoofHeight = 3.5f;
// The least y of a unit normal, which is the cosine of the slope: 0.6 keeps surfaces up to about
// 53 degrees from level, so ramps stay and walls go.
constexpr float kFacingUp = 0.6f;

// Works in the mesh's own coordinates, with the road centred on x = 0; a renderer's transform
// plays no part. The three indices must lie within positions, which RoadOf checks beforehand.
bool OnRoad(const engine::Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const engine::Vec3& pa = mesh.positions[a];
    const engine::Vec3& pb = mesh.positions[b];
    const engine::Vec3& pc = mesh.positions[c];
    for (const engine::Vec3* p : {&pa, &pb, &pc}) {
        if (std::fabs(p->x) > kRoadHalfWidth || p->y > kRoofHeight) {
            return false;
        }
    }
    // Normals are used only when there is one per position, since the same indices read both
    // arrays. The sum points the same way as the average, so three normals of (0, 1, 0) give (0,
    // 3, 0), which normalises to a y of 1. The sign counts here: a surface facing down, such as
    // the underside of a deck, is dropped.
    if (mesh.normals.size() == mesh.positions.size()) {
        const engine::Vec3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        // The length is tested first because normalising a zero vector divides by zero. Normals
        // that cancel out drop the triangle.
        return glm::length(n) > 0 && glm::normalize(n).y > kFacingUp;
    }
    // Without normals the direction comes from the corners, and its sign depends on their winding:
    // (0,0,0), (0,0,1), (1,0,0) gives a y of 1, and swapping the last two gives -1. Taking the
    // absolute value keeps the triangle either way, so this branch can't tell up from down. A
    // triangle with no area has a zero cross product and is dropped.
    const engine::Vec3 n = glm::cross(pb - pa, pc - pa);
    return glm::length(n) > 0 && std::fabs(glm::normalize(n).y) > kFacingUp;
}

// Cuts a mesh once and returns the same result for later requests, so tiles copied from one model
// share a single road mesh. A change to the returned mesh would show on all of them.
std::shared_ptr<engine::Mesh> RoadOf(const std::shared_ptr<engine::Mesh>& source) {
    static std::map<const engine::Mesh*, std::shared_ptr<engine::Mesh>> roads;
    // Adds an empty slot for a new source. The reference stays valid while the mesh is built, as
    // std::map does not move its elements.
    auto& road = roads[source.get()];
    if (road) {
        return road;
    }
    road = std::make_shared<engine::Mesh>();
    road->name = source->name + " (road)";
    // The vertex arrays are copied whole, including vertices that no kept triangle uses, so the
    // source's indices fit without renumbering.
    road->positions = source->positions;
    road->normals = source->normals;
    road->colors = source->colors;
    road->uvs = source->uvs;
    const auto& indices = source->indices;
    // Written as i + 2 < size because size - 2 would wrap round for an empty list. One or two
    // indices left over at the end are ignored: 7 indices give the triangles at 0 and 3.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i];
        const uint32_t b = indices[i + 1];
        const uint32_t c = indices[i + 2];
        const size_t n = source->positions.size();
        // The range check has to come first, as OnRoad reads positions without one. A triangle
        // with a bad index is left out and the rest of the mesh is still used.
        if (a < n && b < n && c < n && OnRoad(*source, a, b, c)) {
            road->indices.insert(road->indices.end(), {a, b, c});
        }
    }
    // The source's bounds were not copied, so they are worked out once the arrays are filled.
    road->RecalculateBounds();
    return road;
}

void KeepRoadSurface(engine::SceneObject& tile) {
    for (engine::MeshRenderer* renderer :
         tile.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Only plain triangle meshes are cut. In other topologies three indices in a row are not a
        // triangle, and a mesh with joints would lose its skinning, because RoadOf doesn't copy
        // it.
        if (renderer->mesh && renderer->mesh->topology == engine::MeshTopology::Triangles &&
            renderer->mesh->joints.empty()) {
            renderer->mesh = RoadOf(renderer->mesh);
        }
    }
}

} // namespace

// Several editor paths may share a model: "Powerups/mesh_pickup_coin" and
// "Editor/mesh_pickup_coin" both give "Pickups/Coin". A path with no entry comes back unchanged,
// so a game path such as "Pickups/Coin" can be passed in directly.
std::string TWEditorMeshes::GamePath(std::string_view editorPath) {
    for (const auto& [editor, game] : kMeshes) {
        if (!editor.empty() && editor == editorPath) {
            return std::string(game);
        }
    }
    return std::string(editorPath);
}

// Returns null, with an error in the log, when the model can't be loaded, so callers must test the
// result. The log names both paths, which shows whether the table or the model is at fault.
engine::SceneObject* TWEditorMeshes::Instantiate(std::string_view editorPath,
                                                 engine::Transform* parent) {
    const std::string path = GamePath(editorPath);
    engine::SceneObject* model = engine::Model::Load(path);
    if (!model) {
        engine::Log::Error("TWEditorMeshes: no model for \"{}\" ({})", editorPath, path);
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*model, parent);
    // Switches the copy on, whatever state the model was kept in.
    copy.SetActive(true);
    // Tests the translated path, not the editor's, because the cut depends on how the game's model
    // is built. Obstacles and pickups keep their full meshes.
    if (path.starts_with("Env/")) {
        KeepRoadSurface(copy);
    }
    return &copy;
}

void TWEditorMeshes::MakeTranslucent(engine::SceneObject& object) {
    static std::map<const engine::Material*, std::shared_ptr<engine::Material>> ghosts;
    for (engine::MeshRenderer* renderer :
         object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->material) {
            continue;
        }
        // One see-through copy per source material, shared by the renderers that used it. The
        // source stays as it was, so other objects with that material remain opaque. The copy is
        // taken once, and later changes to the source don't reach it.
        auto& ghost = ghosts[renderer->material.get()];
        if (!ghost) {
            ghost = std::make_shared<engine::Material>(*renderer->material);
            ghost->blend = engine::BlendMode::Alpha;
            // With depth writing on, the see-through surface would hide whatever is drawn behind
            // it afterwards.
            ghost->depthWrite = false;
            ghost->color.a = kGhostAlpha;
            ghost->renderQueue = 3000;
        }
        renderer->material = ghost;
    }
}
