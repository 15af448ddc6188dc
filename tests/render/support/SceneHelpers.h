#pragma once
// Small scenes for render tests: cameras, cubes and materials.
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace test {

// A unit cube centred on the origin, one colour (linear RGBA), outward faces.
std::shared_ptr<engine::Mesh> Cube(const engine::Vec4& color = {0.8f, 0.2f, 0.1f, 0.0f});
// A quad in the x/y plane facing -z, from -0.5 to 0.5, with uvs.
std::shared_ptr<engine::Mesh> Quad(const engine::Vec4& color = {1, 1, 1, 1});
std::shared_ptr<engine::Material> LitMaterial();
std::shared_ptr<engine::Material> FlatMaterial(engine::ShaderKind kind, int queue = 3000);

engine::Camera& MakeCamera(const engine::Vec3& position,
                           const engine::Vec3& eulerDegrees = {0, 0, 0},
                           const char* name = "Camera");
engine::MeshRenderer& MakeRenderer(const engine::Vec3& position, std::shared_ptr<engine::Mesh> mesh,
                                   std::shared_ptr<engine::Material> material,
                                   const char* name = "Thing");
// Destroys every object at once, between tests.
void ClearWorld();

} // namespace test
