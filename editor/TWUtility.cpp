#include "editor/TWUtility.h"

#include "core/QLDebug.h"
#include "editor/TWSelectableObject.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <memory>

namespace {

using engine::Input;
using engine::Key;

// The collision copy of a render mesh, shared by every collider made from it.
std::shared_ptr<const engine::CollisionMesh> CollisionOf(const engine::Mesh& mesh) {
    auto shape = std::make_shared<engine::CollisionMesh>();
    shape->vertices = mesh.positions;
    shape->indices = mesh.indices;
    return shape;
}

} // namespace

bool TWUtility::ShiftHeld() {
    return Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
}

bool TWUtility::CommandControlHeld() {
    return Input::GetKey(Key::LeftCtrl) || Input::GetKey(Key::RightCtrl) ||
           Input::GetKey(Key::LeftSuper) || Input::GetKey(Key::RightSuper);
}

void TWUtility::CheckLastGUIObjectMouseDown(const std::function<void()>& action) {
    constexpr int kButtons = 3;
    for (int button = 0; button < kButtons; ++button) {
        if (engine::Gui::LastPressed(button) && action) {
            action();
        }
    }
}

void TWUtility::ApplyMeshCollidersToSceneObject(engine::SceneObject& object) {
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::SceneObject& holder = renderer->object();
        if (!renderer->mesh || renderer->mesh->TriangleCount() == 0 ||
            holder.GetComponent<engine::MeshCollider>()) {
            continue;
        }
        holder.AddComponent<engine::MeshCollider>().mesh = CollisionOf(*renderer->mesh);
    }
}

void TWUtility::ApplyMouseSelectorsToSceneObject(engine::SceneObject& object,
                                                 TWBaseInstance* owner) {
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>()) {
        engine::SceneObject& holder = collider->object();
        if (!holder.GetComponent<TWSelectableObject>()) {
            holder.AddComponent<TWSelectableObject>().TWObject = owner;
        }
    }
}

int32_t TWUtility::CalculateObjectTriangleCount(const engine::SceneObject& object) {
    size_t count = 0;
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->mesh) {
            count += renderer->mesh->TriangleCount();
        }
    }
    return static_cast<int32_t>(count);
}

void TWUtility::CalculateColliderBounds(const engine::SceneObject& object, engine::Vec3& min,
                                        engine::Vec3& max) {
    min = engine::Vec3(0);
    max = engine::Vec3(0);
    bool first = true;
    // From each collider's own box through its transform as it stands now, so that a mesh just
    // placed is measured where it is; the world's origin takes no part.
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>()) {
        const engine::ColliderShape shape = collider->Shape();
        engine::Vec3 lo = shape.center - shape.size / 2.0f;
        engine::Vec3 hi = shape.center + shape.size / 2.0f;
        if (shape.kind == engine::ColliderShape::Kind::Sphere) {
            lo = shape.center - engine::Vec3(shape.radius);
            hi = shape.center + engine::Vec3(shape.radius);
        } else if (shape.kind == engine::ColliderShape::Kind::Mesh && shape.mesh) {
            const engine::Bounds local = shape.mesh->LocalBounds();
            lo = local.Min();
            hi = local.Max();
        }
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 at((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                  (corner & 4) ? hi.z : lo.z);
            const engine::Vec3 world = collider->transform().TransformPoint(at);
            min = first ? world : glm::min(min, world);
            max = first ? world : glm::max(max, world);
            first = false;
        }
    }
}
